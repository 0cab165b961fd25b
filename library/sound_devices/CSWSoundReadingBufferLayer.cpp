/*
 * Keeps the Z-RLE inflate stream and its exhausted flag in step with the resets of the layers
 * below. Runs of one-byte pulses are counted straight from the inflated bytes, and SumOfBytes adds
 * up a run eight bytes per step.
 */
#include "sound_devices/CSWSoundReadingBufferLayer.h"

#include <algorithm>
#include <cstring>

namespace SoundDevicesConcrete_ns {

namespace {

// The sum of the bytes, eight at a time: each word adds its bytes into four 16-bit lanes, which
// are folded into the sum before they can overflow.
std::int32_t SumOfBytes(const std::uint8_t* bytes, std::size_t count)
{
    constexpr std::uint64_t alternateBytes = 0x00FF00FF00FF00FFu;
    constexpr std::uint64_t alternateLanes = 0x0000FFFF0000FFFFu;
    constexpr std::size_t wordsPerFold = 128; // 128 x 2 x 255 fits a lane
    std::int32_t sum = 0;
    std::size_t index = 0;
    while (count - index >= sizeof(std::uint64_t)) {
        const std::size_t words = std::min((count - index) / sizeof(std::uint64_t), wordsPerFold);
        std::uint64_t lanes = 0;
        for (std::size_t word = 0; word < words; ++word, index += sizeof(std::uint64_t)) {
            std::uint64_t value = 0;
            std::memcpy(&value, bytes + index, sizeof value);
            lanes += (value & alternateBytes) + ((value >> 8) & alternateBytes);
        }
        // The four lanes are folded into two 32-bit halves, which are then added: eight bytes of
        // 255 give lanes of 510, halves of 1020 and a sum of 2040.
        lanes = (lanes & alternateLanes) + ((lanes >> 16) & alternateLanes);
        sum += static_cast<std::int32_t>((lanes & 0xFFFFFFFFu) + (lanes >> 32));
    }
    // The bytes left over after the whole words are added one at a time: a count of 10 takes one
    // word, then two single bytes.
    for (; index < count; ++index) {
        sum += bytes[index];
    }
    return sum;
}

} // namespace

void CSWSoundReadingBufferLayer::ResetFileInformation()
{
    CSWSoundFileInformationLayer::ResetFileInformation();
    zStream.DropKeptBytes();
}

void CSWSoundReadingBufferLayer::ResetReading()
{
    CSWSoundFileInformationLayer::ResetReading();
    ResetZStream();
}

void CSWSoundReadingBufferLayer::ResetZStream()
{
    zStream.Clear();
    dataExhausted = false;
}

std::span<const std::uint8_t> CSWSoundReadingBufferLayer::TakeOneBytePulses(bool leaveLastByte)
{
    if (IsAtEnd() || dataExhausted) {
        return {};
    }
    const std::uint8_t* bytes = zStream.AvailableBytes();
    std::size_t available = zStream.AvailableCount();
    if (leaveLastByte) {
        if (available <= 1) {
            return {};
        }
        --available;
    }
    const auto room = static_cast<std::size_t>(maximumNumberOfPulses - GetPulsesCounted());
    const std::size_t limit = std::min({available, room, maximumRun});
    // The run stops before the first escape byte: with 7 9 0 3 at hand, the count is 2, and 16
    // samples and 2 pulses are added. A count of 0 takes nothing and leaves the next pulse to the
    // one-at-a-time reads; this happens when the escape byte comes first or no room is left.
    const void* escape = std::memchr(bytes, escapeByte, limit);
    const std::size_t count = escape != nullptr ? static_cast<const std::uint8_t*>(escape) - bytes : limit;
    if (count == 0) {
        return {};
    }
    // At most maximumRun bytes of at most 255 each: the sum fits.
    AddSamplesRead(SumOfBytes(bytes, count));
    CountPulses(static_cast<std::int32_t>(count));
    // When skipping reaches the end of the data, the exhausted flag makes the next Z-RLE read end
    // the pulses.
    if (zStream.SkipBytes(count, *this)) {
        SetDataExhausted();
    }
    return {bytes, count};
}

} // namespace SoundDevicesConcrete_ns
