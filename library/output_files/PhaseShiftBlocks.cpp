/*
 * Keeps a window of input samples for the phase-shift search and a second buffer of translated
 * bytes bound for the clone. Sample moves the window forward through ReadNextBlock; Write
 * translates everything from written up to a given end, reading again from the file any part that
 * has left the window. One input position, tracked in inputIndex, serves both kinds of read.
 */
#include "output_files/PhaseShiftBlocks.h"

#include "frame/StreamInputConvenienceMixIn.h"

#include <algorithm>
#include <cstring>
#include <ios>

namespace OutputFileCreation_ns {

// The count is the byte distance to the end of the samples, one byte per 8-bit sample; a blockSize
// of 0 still gives one-sample buffers.
PhaseShiftBlocks::PhaseShiftBlocks(SoundDevices_ns::SamplesInputWithCloningInterface& input, std::size_t blockSize,
                                   StepProgressBarType stepProgressBar)
    : input(input), firstSamplePosition(input.TellPosition()),
      numberOfSamples(std::streamoff(input.GetPositionAfterSamples()) - std::streamoff(firstSamplePosition)),
      stepProgressBar(stepProgressBar), block(std::max<std::size_t>(blockSize, 1)),
      shifted(std::max<std::size_t>(blockSize, 1))
{
}

// The samples not written yet move to the front when the new samples still find room beside
// them; otherwise they are left to be read again.
void PhaseShiftBlocks::ReadNextBlock()
{
    const auto room = static_cast<std::int64_t>(block.size());
    std::int64_t kept = blockEnd - written;
    // Example with room 8, block 0 to 8: written 5 keeps samples 5 to 7 at the front and up to 5
    // new ones follow. Written 0 would keep all 8, leaving no room, so blockStart jumps to 8 and
    // samples 0 to 7 go to GatherFromFile.
    if (written >= blockStart && kept < room) {
        std::memmove(block.data(), block.data() + (written - blockStart), static_cast<std::size_t>(kept));
        blockStart = written;
    } else {
        kept = 0;
        blockStart = blockEnd;
    }
    // Zero only once blockEnd has reached the end, so a Sample call past the last sample throws
    // below.
    const std::int64_t wanted = std::clamp<std::int64_t>(numberOfSamples - blockEnd, 0, room - kept);
    // GatherFromFile may have moved the input back.
    SeekTo(blockEnd);
    const auto read =
        static_cast<std::int64_t>(input.ReadNextSamples(block.data() + kept, static_cast<std::size_t>(wanted)));
    inputIndex += read;
    // A file that ends early has failed with the input's count of samples read when that differs.
    if (read == 0 || read != wanted) {
        StreamConvenience_ns::ThrowFileReadingError();
    }
    blockEnd += read;
}

void PhaseShiftBlocks::SeekTo(std::int64_t index)
{
    if (index != inputIndex) {
        input.SeekToPosition(firstSamplePosition + std::streamoff(index));
        inputIndex = index;
    }
}

void PhaseShiftBlocks::Write(std::int64_t end, const SampleBytes& bytes)
{
    // Samples below blockStart were dropped from memory; the rest up to end lies in the block.
    if (written < blockStart) {
        GatherFromFile(std::min(end, blockStart), bytes);
    }
    GatherFromBlock(end, bytes);
}

// Each piece is read straight into the room for its shifted samples and shifted where it lies.
void PhaseShiftBlocks::GatherFromFile(std::int64_t end, const SampleBytes& bytes)
{
    while (written < end) {
        const std::size_t count = MakeRoom(end - written);
        // The read lands in the shifted buffer; Shift replaces each byte by its table entry at the
        // same index.
        auto* const samples = reinterpret_cast<std::int8_t*>(shifted.data() + shiftedCount);
        SeekTo(written);
        const std::size_t read = input.ReadSamples(samples, count);
        inputIndex += static_cast<std::int64_t>(read);
        if (read != count) {
            StreamConvenience_ns::ThrowFileReadingError();
        }
        Shift(samples, count, bytes);
    }
}

void PhaseShiftBlocks::GatherFromBlock(std::int64_t end, const SampleBytes& bytes)
{
    while (written < end) {
        const std::size_t count = MakeRoom(end - written);
        Shift(block.data() + (written - blockStart), count, bytes);
    }
}

std::size_t PhaseShiftBlocks::MakeRoom(std::int64_t count)
{
    // After WriteOut the room is at least 1, and count is positive in both callers' loops, so each
    // pass makes progress.
    if (shiftedCount == shifted.size()) {
        WriteOut();
    }
    const auto room = static_cast<std::int64_t>(shifted.size() - shiftedCount);
    return static_cast<std::size_t>(std::min(count, room));
}

void PhaseShiftBlocks::Shift(const std::int8_t* samples, std::size_t count, const SampleBytes& bytes)
{
    std::uint8_t* const target = shifted.data() + shiftedCount;
    for (std::size_t i = 0; i < count; ++i) {
        target[i] = bytes[static_cast<std::uint8_t>(samples[i])];
    }
    shiftedCount += count;
    written += static_cast<std::int64_t>(count);
}

void PhaseShiftBlocks::WriteOut()
{
    // Finish may come with nothing gathered; the progress is still brought up to date.
    if (shiftedCount != 0) {
        input.WriteSampleBytes(shifted.data(), shiftedCount);
        input.CountSamplesWritten(static_cast<std::int64_t>(shiftedCount));
        shiftedCount = 0;
    }
    StepProgress();
}

void PhaseShiftBlocks::StepProgress()
{
    // Example: at a reported 2.5 percent the bar steps at counters 0, 1 and 2, leaving 3; reaching
    // 100 gives 100 steps in all.
    while (input.PercentageWritten(input.GetNumberOfSamples()) > progressCounter) {
        stepProgressBar();
        progressCounter += 1.0;
    }
}

} // namespace OutputFileCreation_ns
