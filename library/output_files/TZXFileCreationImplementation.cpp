/*
 * Implements the TZX writer as one static object, reached through tzxFileCreation. Each operation
 * runs its checks and its TZXFormat call inside ResultOf, so a thrown std::exception becomes the
 * returned text and success gives "". Range writers first require every pulse to carry the
 * expected colour and the count to fit its field, then convert lengths from samples to T-states.
 * Pure data and block 0x11 are delegated to a temporary TZXDataBlockCreation that appends through
 * the same tzxFormat. Opening, the two stop blocks and the two level blocks pass their result
 * through ClosedOnFailure, so a failure there also closes the stream.
 */
#include "output_files/TZXFileCreationImplementation.h"

#include "file_information/GetTStatesPerSample.h"
#include "output_files/TStatesField.h"
#include "output_files/TZXDataBlockCreation.h"
#include "pulses_information/MeanValueFinding.h"
#include "pulses_information/PulseColours.h"
#include "pulses_information/PulseFinding.h"
#include "pulses_information/TimeQuerying.h"

#include <cmath>
#include <exception>
#include <stdexcept>

namespace OutputFileCreation_ns {

namespace {

using TZXFormat_ns::largestByteField;
using TZXFormat_ns::largestWordField;
using TZXFormat_ns::stopIf48KBlockId;
using TZXFormat_ns::stopTheTapeBlockId;

constexpr const char* someDataNotWrittenMessage = "Some data not written to TZX file";
constexpr const char* notAllGapMessage = "The selected range does not completely have gap coloured pulses";
constexpr const char* gapOfZeroMessage = "Gaps with a size of 0 are not written";
constexpr const char* gapTooLongMessage = "Gaps with a size over 65535 milliseconds are not written";
constexpr const char* tooManyTonePulsesMessage = "Number of pure tone pulses more than 65535";
constexpr const char* notAllCarrierToneMessage =
    "The selected range does not completely have carrier tone coloured pulses";
constexpr const char* tonePulseTooLongMessage = "Pulse length too long for chunk 12";
constexpr const char* tooManyPulsesMessage = "Number of pulses more than 255";
constexpr const char* notAllRowOfPulsesMessage =
    "The selected range does not completely have sequence of pulses, coloured pulses";
constexpr const char* sequencePulseTooLongMessage = "Pulse length too long for chunk 13";
constexpr const char* textTooLongMessage = "Text description is longer than 255 characters";

constexpr std::ptrdiff_t mostPureTonePulses = largestWordField;
constexpr std::ptrdiff_t mostSequencePulses = largestByteField;
constexpr std::size_t longestText = largestByteField;
constexpr std::int32_t longestGapMilliseconds = largestWordField;

constexpr std::uint8_t lowLevel = 0;
constexpr std::uint8_t highLevel = 1;

// The only instance. Its address is the constant tzxFileCreation defined below.
TZXFileCreationImplementation tzxFileCreationObject;

// Runs the work; "" when it returns, the message of a standard exception otherwise.
template <typename Work>
std::string ResultOf(Work&& work)
{
    // Only exceptions derived from std::exception are turned into text; any other kind propagates
    // to the caller.
    try {
        work();
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::ptrdiff_t PulseCount(const TZXFileCreation::PulseIteratorsPair& range)
{
    return range.second - range.first;
}

void RequireColour(const TZXFileCreation::PulseIteratorsPair& range, TColor colour, const char* message)
{
    // SkipColouredPulses gives the length of the run of that colour from the first pulse. The
    // range passes only when that run reaches its end, so one differently coloured pulse anywhere
    // fails it.
    if (PulsesInformation_ns::SkipColouredPulses(range.first, range.second, colour) != PulseCount(range)) {
        throw std::runtime_error(message);
    }
}

// Each pulse in T-states, rounded half up; the rounding error is carried to the next pulse, so
// that the sum never strays more than half a T-state from the exact length.
void ConvertPulsesToTStates(FileInformation_ns::FileInformation::PulseIterator first,
                            FileInformation_ns::FileInformation::PulseIterator last, double tStatesPerSample,
                            double& residue, std::vector<std::int64_t>& converted)
{
    // Worked example at 1.5 T-states per sample with two 3-sample pulses: 4.5 rounds to 5 (residue
    // −0.5), then 4.5 − 0.5 = 4.0 gives 4. The total is 9, the exact sum.
    for (; first < last; ++first) {
        const double exact = *first * tStatesPerSample + residue;
        // Adding 0.5 and truncating rounds half up for non-negative values. The residue stays
        // within half a T-state either side of zero.
        const auto rounded = static_cast<std::int64_t>(std::trunc(exact + 0.5));
        residue = exact - static_cast<double>(rounded);
        converted.push_back(rounded);
    }
}

bool CheckPulsesFitIn16Bits(const std::vector<std::int64_t>& converted)
{
    for (const auto length : converted) {
        // One pulse out of range rejects the whole sequence, and this happens before anything is
        // appended to the file.
        if (length < 0 || length > largestWordField) {
            return false;
        }
    }
    return true;
}

} // namespace

TZXFileCreation* const tzxFileCreation = &tzxFileCreationObject;

std::string TZXFileCreationImplementation::ProcessFileOpening(const std::string& fileName)
{
    // openFileName is set only after OpenFile returns. On a failure, ClosedOnFailure closes the
    // stream that OpenFile may have left open after a failed header or block check.
    return ClosedOnFailure(ResultOf([&] {
        tzxFormat.OpenFile(fileName);
        openFileName = fileName;
    }));
}

std::string TZXFileCreationImplementation::CloseFile()
{
    return ResultOf([&] {
        // The name is cleared even when closing reports unwritten data. Closing when no file is
        // open gives "", because TZXFormat::CloseFile then returns false.
        openFileName.clear();
        if (tzxFormat.CloseFile()) {
            throw std::runtime_error(someDataNotWrittenMessage);
        }
    });
}

std::string TZXFileCreationImplementation::WriteGap(const PulseIteratorsPair& range)
{
    return ResultOf([&] {
        RequireColour(range, PulsesInformation_ns::gapColour, notAllGapMessage);
        const std::int32_t milliseconds = GlobalTypes_ns::SecondsToMilliseconds(
            PulsesInformation_ns::timeQuerying->GetTimeOfPulses(range.first, range.second));
        // A duration of 0 or less is refused rather than written, because a pause of 0 in this
        // block would stop the tape.
        if (milliseconds <= 0) {
            throw std::runtime_error(gapOfZeroMessage);
        }
        if (milliseconds > longestGapMilliseconds) {
            throw std::runtime_error(gapTooLongMessage);
        }
        tzxFormat.WritePauseBlock(static_cast<std::uint16_t>(milliseconds));
    });
}

std::string TZXFileCreationImplementation::WritePureTone(const PulseIteratorsPair& range)
{
    return ResultOf([&] {
        const auto pulses = PulseCount(range);
        // The count is checked before the colours, so an over-long range reports the count message
        // even when its colours are also wrong.
        if (pulses > mostPureTonePulses) {
            throw std::runtime_error(tooManyTonePulsesMessage);
        }
        RequireColour(range, PulsesInformation_ns::carrierToneColour, notAllCarrierToneMessage);
        const double meanPulse = PulsesInformation_ns::meanValueFinding->FindMeanPulseLength(range);
        const auto pulseLength =
            TStatesField(meanPulse * FileInformation_ns::GetTStatesPerSample(), tonePulseTooLongMessage);
        // The count already passed the 65535 limit, so the cast keeps it whole.
        tzxFormat.WritePureToneBlock(pulseLength, static_cast<std::uint16_t>(pulses));
    });
}

std::string TZXFileCreationImplementation::WriteSequenceOfPulses(const PulseIteratorsPair& range)
{
    return ResultOf([&] {
        const auto pulses = PulseCount(range);
        if (pulses > mostSequencePulses) {
            throw std::runtime_error(tooManyPulsesMessage);
        }
        RequireColour(range, PulsesInformation_ns::rowOfPulsesColour, notAllRowOfPulsesMessage);
        // Starting at 0 makes the first pulse round on its own; each later pulse absorbs the error
        // of the one before it.
        double residue = 0.0;
        std::vector<std::int64_t> converted;
        converted.reserve(static_cast<std::size_t>(pulses));
        ConvertPulsesToTStates(range.first, range.second, FileInformation_ns::GetTStatesPerSample(), residue,
                               converted);
        if (!CheckPulsesFitIn16Bits(converted)) {
            throw std::runtime_error(sequencePulseTooLongMessage);
        }
        // Every value has already been checked to lie in 0..65535, so the narrowing to 16 bits
        // keeps each length.
        tzxFormat.WritePulseSequenceBlock(std::vector<std::uint16_t>(converted.begin(), converted.end()));
    });
}

std::string TZXFileCreationImplementation::WritePureData(const PulseIteratorsPair& range)
{
    // TZXDataBlockCreation holds no state, so a temporary is built per call; its
    // std::runtime_error becomes the answer text.
    return ResultOf([&] { TZXDataBlockCreation().CreatePureDataBlock(range, tzxFormat); });
}

std::string TZXFileCreationImplementation::WriteBlock11(const PulseIteratorsPair& range)
{
    return ResultOf([&] { TZXDataBlockCreation().CreateBlock11(range, tzxFormat); });
}

std::string TZXFileCreationImplementation::WriteTextDescription(const std::string& text)
{
    return ResultOf([&] {
        // The limit is on the byte count of the string, which matches the single count byte that
        // the format writes.
        if (text.size() > longestText) {
            throw std::runtime_error(textTooLongMessage);
        }
        tzxFormat.WriteTextDescriptionBlock(text);
    });
}

std::string TZXFileCreationImplementation::WriteStopTheTape()
{
    return WriteBlockWithoutData(stopTheTapeBlockId);
}

std::string TZXFileCreationImplementation::WriteStop48K()
{
    return WriteBlockWithoutData(stopIf48KBlockId);
}

std::string TZXFileCreationImplementation::WriteLowSignalLevel()
{
    return WriteSignalLevel(lowLevel);
}

std::string TZXFileCreationImplementation::WriteHighSignalLevel()
{
    return WriteSignalLevel(highLevel);
}

std::string TZXFileCreationImplementation::WriteBlockWithoutData(std::uint8_t blockId)
{
    return ClosedOnFailure(ResultOf([&] { tzxFormat.WriteStopBlock(blockId); }));
}

std::string TZXFileCreationImplementation::WriteSignalLevel(std::uint8_t level)
{
    return ClosedOnFailure(ResultOf([&] { tzxFormat.WriteSignalLevelBlock(level); }));
}

std::string TZXFileCreationImplementation::ClosedOnFailure(std::string result)
{
    // CloseFile's own answer is discarded; the caller receives the failure text of the write or
    // the opening.
    if (!result.empty()) {
        CloseFile();
    }
    return result;
}

} // namespace OutputFileCreation_ns
