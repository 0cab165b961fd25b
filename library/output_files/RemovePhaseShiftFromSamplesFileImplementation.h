// The recording is cut at its turning points into falling runs (peak down to trough) and rising
// runs (trough up to peak). Each sample s becomes 127 * |sin(asin(s / 127) + phase)|, positive
// in a falling run and negative in a rising run when the phase is -pi/2. A flat stretch at a
// turning point is split in its middle. Each pair of runs is found by one read and written by a
// second read from its start, so nothing of a run is held in memory.
#pragma once

#include "output_files/RemovePhaseShiftFromSamplesFile.h"
#include "sound_devices/FileStreamMixin.h"

#include <cstdint>

namespace OutputFileCreation_ns {

class RemovePhaseShiftFromSamplesFileImplementation final : public RemovePhaseShiftFromSamplesFile {
public:
    RemovePhaseShiftFromSamplesFileImplementation() = default;

    void RemovePhaseShift(SoundDevices_ns::SamplesInputWithCloningInterface& samplesInput, double phase,
                          StepProgressBarType stepProgressBar) override;

private:
    using Position = SoundDevices_ns::FileStreamMixin::Position;

    void Reset();
    // Reads the next sample; a read past the end of the file is "File reading error".
    void StepToNextSample();
    bool IsFalling() const { return currentSample < previousSample; }
    bool IsRising() const { return currentSample > previousSample; }
    bool IsFlat() const { return currentSample == previousSample; }
    bool IsAtEndOfSamples() const;
    // The input position, followed here: asking the stream would cost a system call a sample.
    Position InputPosition() const;
    Position CurrentSamplePosition() const;

    // Each search ends its run where the direction changes. The run ends at runEnd: the start of
    // the rising run for a falling run, the end of the rising run for a rising one.
    using StepTest = bool (RemovePhaseShiftFromSamplesFileImplementation::*)() const;
    void FindFallingRunEnd();
    void FindRisingRunEnd();
    void FindRunEnd(Position& runEnd, StepTest goesOn);
    // True when the run goes on after the flat stretch; otherwise runEnd is the turning point.
    bool HandleFlatStretch(Position& runEnd, StepTest goesOn);
    // Steps over equal samples; false when the step was not flat, with target at the current
    // sample. At the end of the samples the search is finished.
    bool SkipFlatStretch(Position& target);
    Position MiddleOfFlatStretch(Position flatStart) const;

    void WriteRuns();
    void WriteRemainingSamples();
    void WriteFallingRunSample();
    void WriteRisingRunSample();
    void StepProgress();

    SoundDevices_ns::SamplesInputWithCloningInterface* samplesInput = nullptr;
    double phase = 0.0;
    std::int8_t previousSample = 0;
    std::int8_t currentSample = 0;
    Position fallingRunStart = Position(0);
    Position risingRunStart = Position(0);
    Position risingRunEnd = Position(0);
    Position position = Position(0);
    StepProgressBarType stepProgressBar = nullptr;
    double progressCounter = 0.0;
    bool finished = false;
};

} // namespace OutputFileCreation_ns
