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
    fallingRunStart = InputPosition();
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
    fallingRunStart = risingRunStart = risingRunEnd = Position(0);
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
}

bool RemovePhaseShiftFromSamplesFileImplementation::IsAtEndOfSamples() const
{
    return samplesInput->IsAtEndOfSamples();
}

RemovePhaseShiftFromSamplesFileImplementation::Position RemovePhaseShiftFromSamplesFileImplementation::InputPosition()
    const
{
    return samplesInput->TellPosition();
}

RemovePhaseShiftFromSamplesFileImplementation::Position
RemovePhaseShiftFromSamplesFileImplementation::CurrentSamplePosition() const
{
    return InputPosition() - std::streamoff(1);
}

void RemovePhaseShiftFromSamplesFileImplementation::FindFallingRunEnd()
{
    for (;;) {
        StepToNextSample();
        if (IsAtEndOfSamples()) {
            risingRunStart = risingRunEnd = InputPosition();
            finished = true;
            return;
        }
        if (!IsFalling() && !HandleFlatInFallingRun()) {
            return;
        }
    }
}

void RemovePhaseShiftFromSamplesFileImplementation::FindRisingRunEnd()
{
    for (;;) {
        StepToNextSample();
        if (IsAtEndOfSamples()) {
            risingRunEnd = InputPosition();
            finished = true;
            return;
        }
        if (!IsRising() && !HandleFlatInRisingRun()) {
            return;
        }
    }
}

bool RemovePhaseShiftFromSamplesFileImplementation::HandleFlatInFallingRun()
{
    const Position flatStart = CurrentSamplePosition() - std::streamoff(1);
    if (!SkipFlatStretch(risingRunStart)) {
        return false;
    }
    if (!IsAtEndOfSamples() && IsFalling()) {
        return true;
    }
    risingRunStart = MiddleOfFlatStretch(flatStart);
    return false;
}

bool RemovePhaseShiftFromSamplesFileImplementation::HandleFlatInRisingRun()
{
    const Position flatStart = CurrentSamplePosition() - std::streamoff(1);
    if (!SkipFlatStretch(risingRunEnd)) {
        return false;
    }
    if (!IsAtEndOfSamples() && IsRising()) {
        return true;
    }
    risingRunEnd = MiddleOfFlatStretch(flatStart);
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
