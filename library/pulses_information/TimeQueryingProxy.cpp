// The program's time queries.
#include "file_information/CheckPulsesRangeIsInFile.h"
#include "pulses_information/TimeQuerying.h"
#include "velmarra/exports.h"

namespace PulsesInformation_ns::TimeQueryingProxy {

bool CheckTimeIsInRange(double seconds)
{
    return timeQuerying->CheckTimeIsInRange(seconds);
}

void FindPointAtTime(double seconds, std::uint32_t& point)
{
    // The program checks the time first; a failure leaves its point as it was.
    timeQuerying->FindPointAtTime(seconds, point);
}

double GetTimeBeforePoint(std::uint32_t point)
{
    // The points before it must lie in the pulse list; the point may be the end of the list.
    FileInformation_ns::CheckPulsesRangeIsInFile({0, point});
    return timeQuerying->GetTimeBeforePoint(point);
}

void GetTimeSpan(FileInformationTypes::PulsesRange range, double& seconds, std::int32_t& samples)
{
    const auto positions = FileInformation_ns::GetCheckedPulsesRangeIterators(range);
    seconds = timeQuerying->GetTimeSpan(positions.first, positions.second, samples);
}

} // namespace PulsesInformation_ns::TimeQueryingProxy
