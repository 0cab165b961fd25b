/*
 * Answers time queries by summing pulse or wave lengths in 64 bits and dividing the sum by the
 * file's sampling rate. Every query reads fileInformation afresh, so the single object holds no
 * state. Methods that report seconds use the full sum. Methods that report samples clamp the same
 * sum to the 32-bit range, so the two can differ only on very long spans.
 */
#include "pulses_information/TimeQueryingImplementation.h"

#include "frame/TypeConversion.h"
#include "pulses_information/LengthSums.h"

#include <exception>

namespace PulsesInformation_ns {

namespace {

using FileInformation_ns::fileInformation;

// The only instance; timeQuerying points at it, so every caller shares it.
TimeQueryingImplementation timeQueryingObject;

double SamplesToSeconds(std::int64_t samples)
{
    // For example, at a rate of 44100, 44100 samples give 1.0 s and 22050 samples give 0.5 s.
    return static_cast<double>(samples) / static_cast<double>(fileInformation->GetSamplingRate());
}

} // namespace

TimeQuerying* const timeQuerying = &timeQueryingObject;

bool TimeQueryingImplementation::CheckTimeIsInRange(double seconds) const
{
    // Negated so that a time equal to the duration, or one that is not a number, counts as in
    // range here, which the interface reads as lying at or past the end.
    return !(seconds < fileInformation->GetFileDuration());
}

std::string TimeQueryingImplementation::FindPointAtTime(double seconds, std::uint32_t& point) const
{
    // A time of zero maps to point 0 without searching, even when the file has no pulses.
    if (seconds == 0.0) {
        point = 0;
        return "";
    }
    try {
        if (fileInformation->GetNumberOfPulses() == 0) {
            return timeOutOfRangeMessage;
        }
        std::int64_t sum = 0;
        double time = 0.0;
        std::uint32_t index = 0;
        for (;;) {
            sum += fileInformation->GetPulseLength(index);
            time = SamplesToSeconds(sum);
            // Stops at the first pulse whose end time reaches the time, or at the last pulse. For
            // example, lengths 10, 20 and 30 at rate 10 end at 1, 3 and 6 s: 2.5 s gives index 1,
            // while 7 s stops at index 2 with a time of 6 and is refused below.
            if (time >= seconds || index >= fileInformation->GetNumberOfPulses() - 1) {
                break;
            }
            ++index;
        }
        // Written so that a time that is not a number is out of range too.
        if (!(time >= seconds)) {
            return timeOutOfRangeMessage;
        }
        point = index;
        return "";
    } catch (const std::exception& error) {
        // A failure while reading pulse lengths comes back as its text, and the point is left
        // untouched.
        return error.what();
    }
}

double TimeQueryingImplementation::GetTimeBeforePoint(std::uint32_t point) const
{
    // The time before a point is the length of the pulses [0, point), so point 0 gives 0.
    return SamplesToSeconds(
        SumPulseLengthsInFull(fileInformation->GetPulsesBegin(), fileInformation->GetPulseIterator(point)));
}

double TimeQueryingImplementation::GetPulseTime(PulseIterator position) const
{
    return SamplesToSeconds(*position);
}

double TimeQueryingImplementation::GetTimeOfPulses(PulseIterator first, PulseIterator last) const
{
    return SamplesToSeconds(SumPulseLengthsInFull(first, last));
}

double TimeQueryingImplementation::GetTimeOfWaves(WaveIterator first, WaveIterator last) const
{
    return SamplesToSeconds(SumWaveLengthsInFull(first, last));
}

double TimeQueryingImplementation::GetTimeSpan(PulseIterator first, PulseIterator last, std::int32_t& samples) const
{
    const std::int64_t sum = SumPulseLengthsInFull(first, last);
    // The samples are clamped to 32 bits, but the seconds come from the unclamped sum.
    samples = TypeConversion_ns::SaturateToInt32(sum);
    return SamplesToSeconds(sum);
}

std::int32_t TimeQueryingImplementation::SumPulseLengths(PulseIterator first, PulseIterator last) const
{
    return TypeConversion_ns::SaturateToInt32(SumPulseLengthsInFull(first, last));
}

std::int32_t TimeQueryingImplementation::SumWaveLengths(WaveIterator first, WaveIterator last) const
{
    return TypeConversion_ns::SaturateToInt32(SumWaveLengthsInFull(first, last));
}

} // namespace PulsesInformation_ns
