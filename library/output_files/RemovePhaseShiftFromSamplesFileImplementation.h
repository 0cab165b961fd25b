// The recording is cut at its turning points into falling runs (peak down to trough) and rising
// runs (trough up to peak). Each sample s becomes 127 * |sin(asin(s / 127) + phase)|, positive
// in a falling run and negative in a rising run when the phase is -pi/2. A flat stretch at a
// turning point is split in its middle. Each sample's byte in either kind of run comes from one of
// two tables made at the start of a run. The search goes through the recording once; each pair of
// runs is written as soon as its end is found, from the block of samples held in memory, or read
// again from the file when the pair is too long for the block.
#pragma once

#include "output_files/PhaseShiftBlocks.h"
#include "output_files/RemovePhaseShiftFromSamplesFile.h"

#include <cstddef>
#include <cstdint>

namespace OutputFileCreation_ns {

class RemovePhaseShiftFromSamplesFileImplementation final : public RemovePhaseShiftFromSamplesFile {
public:
    static constexpr std::size_t defaultBlockSize = 65536;

    // Memory for two blocks of blockSize samples is held during a run.
    explicit RemovePhaseShiftFromSamplesFileImplementation(std::size_t blockSize = defaultBlockSize);

    void RemovePhaseShift(SoundDevices_ns::SamplesInputWithCloningInterface& samplesInput, double phase,
                          StepProgressBarType stepProgressBar) override;

private:
    void Reset();
    // Reads the next sample.
    void StepToNextSample()
    {
        previousSample = currentSample;
        currentSample = blocks->Sample(position);
        ++position;
    }
    // Whether a step from one sample to the next goes on in a falling or in a rising run.
    template <bool Falling>
    static bool GoesOn(std::int8_t next, std::int8_t current)
    {
        return Falling ? next < current : next > current;
    }
    template <bool Falling>
    bool GoesOn() const
    {
        return GoesOn<Falling>(currentSample, previousSample);
    }
    bool IsFlat() const { return currentSample == previousSample; }
    bool IsAtEndOfSamples() const { return position == blocks->NumberOfSamples(); }
    // Takes at once the steps that StepToNextSample would take one by one while each next sample
    // continues from the current one as continues(next, current) says: within the block held,
    // and short of the last sample, whose step ends the search.
    template <typename Continues>
    void StepWhile(Continues continues);

    // Each search ends its run where the direction changes. The run ends at runEnd: the start of
    // the rising run for a falling run, the end of the rising run for a rising one.
    template <bool Falling>
    void FindRunEnd(std::int64_t& runEnd);
    // True when the run goes on after the flat stretch; otherwise runEnd is the turning point.
    template <bool Falling>
    bool HandleFlatStretch(std::int64_t& runEnd);
    // Steps over equal samples; false when the step was not flat, with target at the current
    // sample. At the end of the samples the search is finished.
    bool SkipFlatStretch(std::int64_t& target);
    std::int64_t MiddleOfFlatStretch(std::int64_t flatStart) const;

    const std::size_t blockSize;
    PhaseShiftBlocks* blocks = nullptr;
    PhaseShiftBlocks::SampleBytes fallingRunBytes{};
    PhaseShiftBlocks::SampleBytes risingRunBytes{};
    std::int8_t previousSample = 0;
    std::int8_t currentSample = 0;
    // Sample numbers from the first sample: the next one to read, and the ends of the runs.
    std::int64_t position = 0;
    std::int64_t risingRunStart = 0;
    std::int64_t risingRunEnd = 0;
    bool finished = false;
};

} // namespace OutputFileCreation_ns
