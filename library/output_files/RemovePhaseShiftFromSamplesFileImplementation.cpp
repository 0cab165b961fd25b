#include "output_files/RemovePhaseShiftFromSamplesFileImplementation.h"

#include "frame/StreamInputConvenienceMixIn.h"

#include <cmath>
#include <ios>

namespace OutputFileCreation_ns {

namespace {

constexpr std::int8_t peakSample = 127;
constexpr double fullScale = 127.0;

// The phases at which rising-run or falling-run samples are written negative.
constexpr double risingRunNegativeAbove = -1.5708;
constexpr double risingRunNegativeBelow = -1.5707;
constexpr double fallingRunNegativeAbove = -4.7124;
constexpr double fallingRunNegativeBelow = -4.7123;

double ShiftPhaseOfSample(std::int8_t sample, double phase)
{
    const double unsignedSample = static_cast<double>((sample + 127) % 256);
    const double value = unsignedSample * (1.0 / fullScale) - 1.0;
    return std::fabs(std::sin(std::asin(value) + phase)) * fullScale;
}

std::int8_t Magnitude(std::int8_t sample, double phase)
{
    return static_cast<std::int8_t>(ShiftPhaseOfSample(sample, phase) + 0.5);
}

std::int8_t SignedIfWithin(std::int8_t magnitude, double phase, double above, double below)
{
    return (phase > above && phase < below) ? static_cast<std::int8_t>(-magnitude) : magnitude;
}

std::int8_t FallingRunSampleValue(std::int8_t sample, double phase)
{
    return SignedIfWithin(Magnitude(sample, phase), phase, fallingRunNegativeAbove, fallingRunNegativeBelow);
}

std::int8_t RisingRunSampleValue(std::int8_t sample, double phase)
{
    return SignedIfWithin(Magnitude(sample, phase), phase, risingRunNegativeAbove, risingRunNegativeBelow);
}

} // namespace

std::unique_ptr<RemovePhaseShiftFromSamplesFile> NewRemovePhaseShiftFromSamplesFile()
{
    return std::make_unique<RemovePhaseShiftFromSamplesFileImplementation>();
}

void RemovePhaseShiftFromSamplesFileImplementation::RemovePhaseShift(
    SoundDevices_ns::SamplesInputWithCloningInterface& input, double runPhase, StepProgressBarType step)
{
    Reset();
    samplesInput = &input;
    phase = runPhase;
    stepProgressBar = step;
    position = input.TellPosition();
    fallingRunStart = position;
    // The first step of the recording is judged against a peak.
    currentSample = peakSample;
    while (!finished) {
        risingRunStart = risingRunEnd = Position(0);
        FindFallingRunEnd();
        if (!finished) {
            FindRisingRunEnd();
        }
        WriteRuns();
        if (!finished) {
            // The step down from the peak into the next falling run was judged already.
            fallingRunStart = risingRunEnd;
            StepToNextSample();
        } else if (!IsAtEndOfSamples()) {
            WriteRemainingSamples();
        }
        StepProgress();
    }
    input.CheckSamplesWritten(input.GetNumberOfSamples());
    Reset();
}

void RemovePhaseShiftFromSamplesFileImplementation::Reset()
{
    samplesInput = nullptr;
    phase = 0.0;
    previousSample = 0;
    currentSample = 0;
    fallingRunStart = risingRunStart = risingRunEnd = position = Position(0);
    stepProgressBar = nullptr;
    progressCounter = 0.0;
    finished = false;
}

void RemovePhaseShiftFromSamplesFileImplementation::StepToNextSample()
{
    previousSample = currentSample;
    currentSample = samplesInput->ReadNextSample();
    if (samplesInput->IsAtEnd()) {
        StreamConvenience_ns::ThrowFileReadingError();
    }
    position += 1;
}

bool RemovePhaseShiftFromSamplesFileImplementation::IsAtEndOfSamples() const
{
    return position == samplesInput->GetPositionAfterSamples();
}

RemovePhaseShiftFromSamplesFileImplementation::Position RemovePhaseShiftFromSamplesFileImplementation::InputPosition()
    const
{
    return position;
}

RemovePhaseShiftFromSamplesFileImplementation::Position
RemovePhaseShiftFromSamplesFileImplementation::CurrentSamplePosition() const
{
    return InputPosition() - std::streamoff(1);
}

void RemovePhaseShiftFromSamplesFileImplementation::FindFallingRunEnd()
{
    FindRunEnd(risingRunStart, &RemovePhaseShiftFromSamplesFileImplementation::IsFalling);
}

void RemovePhaseShiftFromSamplesFileImplementation::FindRisingRunEnd()
{
    FindRunEnd(risingRunEnd, &RemovePhaseShiftFromSamplesFileImplementation::IsRising);
}

void RemovePhaseShiftFromSamplesFileImplementation::FindRunEnd(Position& runEnd, StepTest goesOn)
{
    for (;;) {
        StepToNextSample();
        if (IsAtEndOfSamples()) {
            runEnd = risingRunEnd = InputPosition();
            finished = true;
            return;
        }
        if (!(this->*goesOn)() && !HandleFlatStretch(runEnd, goesOn)) {
            return;
        }
    }
}

bool RemovePhaseShiftFromSamplesFileImplementation::HandleFlatStretch(Position& runEnd, StepTest goesOn)
{
    const Position flatStart = CurrentSamplePosition() - std::streamoff(1);
    if (!SkipFlatStretch(runEnd)) {
        return false;
    }
    if (!IsAtEndOfSamples() && (this->*goesOn)()) {
        return true;
    }
    runEnd = MiddleOfFlatStretch(flatStart);
    return false;
}

bool RemovePhaseShiftFromSamplesFileImplementation::SkipFlatStretch(Position& target)
{
    if (!IsFlat()) {
        target = CurrentSamplePosition();
        return false;
    }
    for (;;) {
        StepToNextSample();
        if (IsAtEndOfSamples()) {
            risingRunEnd = InputPosition();
            target = risingRunEnd;
            finished = true;
            return true;
        }
        if (!IsFlat()) {
            return true;
        }
    }
}

// The first half of the stretch, rounded up, stays with the run before the turning point.
RemovePhaseShiftFromSamplesFileImplementation::Position
RemovePhaseShiftFromSamplesFileImplementation::MiddleOfFlatStretch(Position flatStart) const
{
    const Position end = IsAtEndOfSamples() ? InputPosition() : CurrentSamplePosition();
    const std::streamoff length = end - flatStart;
    return flatStart + (length + 1) / 2;
}

void RemovePhaseShiftFromSamplesFileImplementation::WriteRuns()
{
    samplesInput->SeekToPosition(fallingRunStart);
    position = fallingRunStart;
    do {
        StepToNextSample();
        WriteFallingRunSample();
    } while (InputPosition() != risingRunStart);
    while (InputPosition() != risingRunEnd) {
        StepToNextSample();
        WriteRisingRunSample();
    }
}

// The recording ended in a flat stretch after a rising run: its second half falls.
void RemovePhaseShiftFromSamplesFileImplementation::WriteRemainingSamples()
{
    do {
        StepToNextSample();
        WriteFallingRunSample();
    } while (!IsAtEndOfSamples());
}

void RemovePhaseShiftFromSamplesFileImplementation::WriteFallingRunSample()
{
    samplesInput->WriteSample(FallingRunSampleValue(currentSample, phase));
    samplesInput->CountSampleWritten();
}

void RemovePhaseShiftFromSamplesFileImplementation::WriteRisingRunSample()
{
    samplesInput->WriteSample(RisingRunSampleValue(currentSample, phase));
    samplesInput->CountSampleWritten();
}

void RemovePhaseShiftFromSamplesFileImplementation::StepProgress()
{
    while (samplesInput->PercentageWritten(samplesInput->GetNumberOfSamples()) > progressCounter) {
        stepProgressBar();
        progressCounter += 1.0;
    }
}

} // namespace OutputFileCreation_ns
