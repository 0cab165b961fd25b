// The samples of one phase-shift pass, read and written a block at a time. The search reads the
// input block by block; the samples it has passed that are not written yet stay in front of the
// next block when they fit beside it, and are read again from the file when they do not. The
// shifted samples gather in a block of their own, which goes to the clone when it is full; the
// progress bar is stepped then, once for every whole percent of samples written.
#pragma once

#include "frame/GlobalTypes.h"
#include "output_files/RemovePhaseShiftFromSamplesFile.h"
#include "sound_devices/SamplesInputWithCloningInterface.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace OutputFileCreation_ns {

class PhaseShiftBlocks : GlobalTypes_ns::copy_protected {
public:
    // The clone's byte for each sample value, indexed by the value taken as unsigned.
    using SampleBytes = std::array<std::uint8_t, 256>;
    using StepProgressBarType = RemovePhaseShiftFromSamplesFile::StepProgressBarType;

    // The input stands at its first sample; the samples are numbered from 0 there. Holds two
    // blocks of blockSize samples.
    PhaseShiftBlocks(SoundDevices_ns::SamplesInputWithCloningInterface& input, std::size_t blockSize,
                     StepProgressBarType stepProgressBar);

    // The samples from the first one to the end of the input's samples.
    std::int64_t NumberOfSamples() const { return numberOfSamples; }

    // The sample at index, for indexes taken in order from 0 and below NumberOfSamples. A file
    // that ends early fails as the input's reading does, else with "File reading error".
    std::int8_t Sample(std::int64_t index)
    {
        if (index == blockEnd) {
            ReadNextBlock();
        }
        return block[static_cast<std::size_t>(index - blockStart)];
    }

    // The samples held from index, which lies in the block held or at its end, to the block's end.
    std::span<const std::int8_t> HeldFrom(std::int64_t index) const
    {
        return {block.data() + (index - blockStart), static_cast<std::size_t>(blockEnd - index)};
    }

    // Gathers the samples from the first one not written up to end, each as its byte in bytes.
    // The samples have been taken with Sample.
    void Write(std::int64_t end, const SampleBytes& bytes);
    // Writes out what is gathered.
    void Finish() { WriteOut(); }

private:
    void ReadNextBlock();
    void SeekTo(std::int64_t index);
    void GatherFromFile(std::int64_t end, const SampleBytes& bytes);
    void GatherFromBlock(std::int64_t end, const SampleBytes& bytes);
    // Room for up to count more shifted samples: the count that fits, after writing out when full.
    std::size_t MakeRoom(std::int64_t count);
    void Shift(const std::int8_t* samples, std::size_t count, const SampleBytes& bytes);
    void WriteOut();
    void StepProgress();

    SoundDevices_ns::SamplesInputWithCloningInterface& input;
    const SoundDevices_ns::FileStreamMixin::Position firstSamplePosition;
    const std::int64_t numberOfSamples;
    const StepProgressBarType stepProgressBar;
    double progressCounter = 0.0;

    // Samples blockStart to blockEnd (exclusive) of the input.
    std::vector<std::int8_t> block;
    std::int64_t blockStart = 0;
    std::int64_t blockEnd = 0;
    // The sample that the input stands at.
    std::int64_t inputIndex = 0;

    std::vector<std::uint8_t> shifted;
    std::size_t shiftedCount = 0;
    // The first sample not gathered yet.
    std::int64_t written = 0;
};

} // namespace OutputFileCreation_ns
