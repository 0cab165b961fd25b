/*
 * Turns an iterator position into its point number and asks the program for that point's colour.
 */
#include "frame/ReadPointColour.h"

#include "frame/ProgramCallbacks.h"

TColor ReadPointColour(const FileInformation_ns::PointColourConstIterator& position)
{
    const std::uint32_t point = FileInformation_ns::fileInformation->GetPointFromIterator(position.GetIterator());
    return ImportsAndExports_ns::CallProgram<ImportsAndExports_ns::ProgramCallback::GetPointColour>(point);
}
