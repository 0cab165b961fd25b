/*
 * Builds a falling-run and a rising-run byte table for one phase, then walks the recording once
 * through PhaseShiftBlocks, alternating a falling and a rising search. The searches share the
 * sample pair, position and run ends held in members; after each pair, samples up to the rising
 * run's start get the falling table and those up to its end the rising table.
 */
#include "output_files/RemovePhaseShiftFromSamplesFileImplementation.h"

#include <algorithm>
#include <cmath>

namespace OutputFileCreation_ns {

namespace {

constexpr std::int8_t peakSample = 127;
constexpr double fullScale = 127.0;

// The phases at which rising-run or falling-run samples are written negative.
constexpr double risingRunNegativeAbove = -1.5708;
// Both bounds are strict, so only a phase inside this narrow window, which holds -pi/2, signs a
// rising run's samples negative.
constexpr double risingRunNegativeBelow = -1.5707;
constexpr double fallingRunNegativeAbove = -4.7124;
constexpr double fallingRunNegativeBelow = -4.7123;

double ShiftPhaseOfSample(std::int8_t sample, double phase)
{
    // For the clamped range -127 to 127 value equals sample / 127. At phase -pi/2, sample 0 gives
    // 127 and sample 127 gives 0.
    const double unsignedSample = static_cast<double>((sample + 127) % 256);
    const double value = unsignedSample * (1.0 / fullScale) - 1.0;
    return std::fabs(std::sin(std::asin(value) + phase)) * fullScale;
}

std::int8_t Magnitude(std::int8_t sample, double phase)
{
    // Never negative, so adding 0.5 before truncation rounds to nearest.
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

// The clone's byte of every sample value in one kind of run; -128 is read as -127.
PhaseShiftBlocks::SampleBytes ShiftedSampleBytes(std::int8_t (*runSampleValue)(std::int8_t, double), double phase)
{
    using SoundDevices_ns::CloningMixIn;
    using SoundDevices_ns::SamplesInputReadingLayer;
    PhaseShiftBlocks::SampleBytes bytes{};
    // Every int8 value gets the entry at its bit pattern, so -1 fills entry 255.
    for (int value = -128; value <= 127; ++value) {
        const std::int8_t sample = SamplesInputReadingLayer::ClampSample(static_cast<std::int8_t>(value));
        bytes[static_cast<std::uint8_t>(value)] = CloningMixIn::SampleByte(runSampleValue(sample, phase));
    }
    return bytes;
}

} // namespace

std::unique_ptr<RemovePhaseShiftFromSamplesFile> NewRemovePhaseShiftFromSamplesFile()
{
    return std::make_unique<RemovePhaseShiftFromSamplesFileImplementation>();
}

RemovePhaseShiftFromSamplesFileImplementation::RemovePhaseShiftFromSamplesFileImplementation(std::size_t blockSize)
    : blockSize(blockSize)
{
}

void RemovePhaseShiftFromSamplesFileImplementation::RemovePhaseShift(
    SoundDevices_ns::SamplesInputWithCloningInterface& input, double phase, StepProgressBarType stepProgressBar)
{
    Reset();
    fallingRunBytes = ShiftedSampleBytes(FallingRunSampleValue, phase);
    risingRunBytes = ShiftedSampleBytes(RisingRunSampleValue, phase);
    PhaseShiftBlocks runBlocks(input, blockSize, stepProgressBar);
    blocks = &runBlocks;
    // The first step of the recording is judged against a peak.
    currentSample = peakSample;
    while (!finished) {
        risingRunStart = risingRunEnd = 0;
        FindRunEnd<true>(risingRunStart);
        if (!finished) {
            FindRunEnd<false>(risingRunEnd);
        }
        // The search stands past the end of the rising run, with the step down into the next
        // falling run judged already.
        blocks->Write(risingRunStart, fallingRunBytes);
        // Write only moves forward, so the falling part goes first; when the falling search
        // finishes, both ends stand at the end and this Write has nothing left.
        blocks->Write(risingRunEnd, risingRunBytes);
    }
    // A recording that ends in a flat stretch after a rising run: the stretch's second half falls.
    blocks->Write(blocks->NumberOfSamples(), fallingRunBytes);
    blocks->Finish();
    input.CheckSamplesWritten(input.GetNumberOfSamples());
    Reset();
}

void RemovePhaseShiftFromSamplesFileImplementation::Reset()
{
    blocks = nullptr;
    fallingRunBytes = risingRunBytes = PhaseShiftBlocks::SampleBytes{};
    previousSample = 0;
    currentSample = 0;
    position = risingRunStart = risingRunEnd = 0;
    finished = false;
}

template <typename Continues>
void RemovePhaseShiftFromSamplesFileImplementation::StepWhile(Continues continues)
{
    const auto held = blocks->HeldFrom(position);
    // Leaving the last sample out means only StepToNextSample reaches the end, where it is
    // checked. An empty held span gives count 0 and the next read fetches a block.
    const std::int64_t count =
        std::min(static_cast<std::int64_t>(held.size()), blocks->NumberOfSamples() - 1 - position);
    std::int8_t previous = previousSample;
    std::int8_t current = currentSample;
    std::int64_t taken = 0;
    // The sample that breaks the condition stays unread; StepToNextSample reads it and the caller
    // judges that step again.
    while (taken < count && continues(held[static_cast<std::size_t>(taken)], current)) {
        previous = current;
        current = held[static_cast<std::size_t>(taken)];
        ++taken;
    }
    previousSample = previous;
    currentSample = current;
    position += taken;
}

template <bool Falling>
void RemovePhaseShiftFromSamplesFileImplementation::FindRunEnd(std::int64_t& runEnd)
{
    for (;;) {
        StepWhile([](std::int8_t next, std::int8_t current) { return GoesOn<Falling>(next, current); });
        StepToNextSample();
        if (IsAtEndOfSamples()) {
            runEnd = risingRunEnd = position;
            finished = true;
            return;
        }
        // Example, samples 5, 3, 1, 4, 6: the falling search takes 5, 3 and 1, then reads 4; that
        // step neither falls nor stays flat, so runEnd becomes 3 and the trough closes the falling
        // run.
        if (!GoesOn<Falling>() && !HandleFlatStretch<Falling>(runEnd)) {
            return;
        }
    }
}

template <bool Falling>
bool RemovePhaseShiftFromSamplesFileImplementation::HandleFlatStretch(std::int64_t& runEnd)
{
    // The index of previousSample, the first of the two equal samples.
    const std::int64_t flatStart = position - 2;
    if (!SkipFlatStretch(runEnd)) {
        return false;
    }
    // A flat stretch followed by a step in the same direction stays inside the run.
    if (!IsAtEndOfSamples() && GoesOn<Falling>()) {
        return true;
    }
    runEnd = MiddleOfFlatStretch(flatStart);
    return false;
}

bool RemovePhaseShiftFromSamplesFileImplementation::SkipFlatStretch(std::int64_t& target)
{
    if (!IsFlat()) {
        target = position - 1;
        return false;
    }
    // StepWhile stops at the block's end while the stretch may go on.
    for (;;) {
        StepWhile([](std::int8_t next, std::int8_t current) { return next == current; });
        StepToNextSample();
        if (IsAtEndOfSamples()) {
            risingRunEnd = position;
            target = risingRunEnd;
            finished = true;
            return true;
        }
        if (!IsFlat()) {
            return true;
        }
    }
}

// The stretch ends at the first unequal sample, or at the end of the samples. Its first half,
// rounded up, stays with the run before the turning point.
std::int64_t RemovePhaseShiftFromSamplesFileImplementation::MiddleOfFlatStretch(std::int64_t flatStart) const
{
    // Example, samples 5, 3, 1, 1, 1, 4, 6: flatStart is 2 and the first unequal sample is 5, so
    // the cut is 2 + (5 - 2 + 1) / 2 = 4 and samples 2 and 3 stay falling.
    const std::int64_t end = IsAtEndOfSamples() ? position : position - 1;
    return flatStart + (end - flatStart + 1) / 2;
}

} // namespace OutputFileCreation_ns
