// The program's TZX writing.
#include "file_information/CheckPulsesRangeIsInFile.h"
#include "frame/ResultMessage.h"
#include "output_files/TZXFileCreation.h"
#include "velmarra/exports.h"

#include <string>

namespace OutputFileCreation_ns::TZXFileCreationProxy {

namespace {

using FileInformation_ns::GetCheckedPulsesRangeIterators;
using ImportsAndExports_ns::AnswerWithResultText;

// A null pointer becomes an empty string, so the wrapped operations always receive a valid
// std::string.
std::string TextOf(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

// The range is checked and turned into iterators inside the callback given to
// AnswerWithResultText, so that conversion runs under the same answer handling as the operation
// itself.
template <typename Operation>
const char* AnswerForRange(FileInformationTypes::PulsesRange range, Operation operation)
{
    // Calling through a pointer to a virtual member still dispatches to
    // TZXFileCreationImplementation.
    return AnswerWithResultText([&] { return (tzxFileCreation->*operation)(GetCheckedPulsesRangeIterators(range)); });
}

} // namespace

// The C string is copied into a std::string before the call. The writer uses its bytes unchanged
// as the path.
const char* ProcessFileOpening(const char* fileName)
{
    return AnswerWithResultText([&] { return tzxFileCreation->ProcessFileOpening(TextOf(fileName)); });
}

const char* CloseFile()
{
    return AnswerWithResultText([] { return tzxFileCreation->CloseFile(); });
}

const char* WriteGap(FileInformationTypes::PulsesRange range)
{
    return AnswerForRange(range, &TZXFileCreation::WriteGap);
}

const char* WritePureTone(FileInformationTypes::PulsesRange range)
{
    return AnswerForRange(range, &TZXFileCreation::WritePureTone);
}

const char* WriteSequenceOfPulses(FileInformationTypes::PulsesRange range)
{
    return AnswerForRange(range, &TZXFileCreation::WriteSequenceOfPulses);
}

const char* WritePureData(FileInformationTypes::PulsesRange range)
{
    return AnswerForRange(range, &TZXFileCreation::WritePureData);
}

const char* WriteBlock11(FileInformationTypes::PulsesRange range)
{
    return AnswerForRange(range, &TZXFileCreation::WriteBlock11);
}

const char* WriteTextDescription(const char* description)
{
    // A null description reaches the writer as an empty text, which is written as a text block
    // with a count of 0.
    return AnswerWithResultText([&] { return tzxFileCreation->WriteTextDescription(TextOf(description)); });
}

const char* WriteStopTheTape()
{
    return AnswerWithResultText([] { return tzxFileCreation->WriteStopTheTape(); });
}

const char* WriteStop48K()
{
    return AnswerWithResultText([] { return tzxFileCreation->WriteStop48K(); });
}

const char* WriteHighSignalLevel()
{
    return AnswerWithResultText([] { return tzxFileCreation->WriteHighSignalLevel(); });
}

const char* WriteLowSignalLevel()
{
    return AnswerWithResultText([] { return tzxFileCreation->WriteLowSignalLevel(); });
}

} // namespace OutputFileCreation_ns::TZXFileCreationProxy
