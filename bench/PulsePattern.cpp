/*
 * Builds the pulse pattern with a new Generator for each call, and its fixed seed makes every call
 * repeat the same pulses; it also writes pulses as CSW RLE bytes. The generator appends tape
 * blocks through Add, which drops every pulse past the requested count, so the last block is
 * usually cut short.
 */
#include "PulsePattern.h"

#include <utility>

namespace BenchPattern_ns {

namespace {

// Pulse lengths in samples at 44100 Hz of the Spectrum ROM timings (T-states of 3.5 MHz).
constexpr std::int32_t pilotPulse = 27;  // 2168 T
constexpr std::int32_t firstSync = 8;    // 667 T
constexpr std::int32_t secondSync = 9;   // 735 T
constexpr std::int32_t zeroBitPulse = 11; // 855 T
constexpr std::int32_t oneBitPulse = 21;  // 1710 T
constexpr std::int32_t headerPilotPulses = 8063;
constexpr std::int32_t dataPilotPulses = 3223;
constexpr std::int32_t headerBytes = 19;
constexpr std::int32_t dataBytes = 49152;

class Generator {
public:
    explicit Generator(std::size_t count) : count(count) { pulses.reserve(count); }

    // Each cycle adds 8369 header-block pulses (8063 pilot, 2 sync and 19 × 8 × 2 bit pulses),
    // then 789657 data-block pulses and two gap pulses, 798028 in all.
    std::vector<std::int32_t> Take()
    {
        while (!Full()) {
            Block(headerPilotPulses, headerBytes);
            Gap();
            Block(dataPilotPulses, dataBytes);
            Gap();
        }
        // SpectrumLikePulses makes a new Generator for each call, so this move happens once per
        // generator.
        return std::move(pulses);
    }

private:
    bool Full() const { return pulses.size() >= count; }

    // Linear congruential numbers, so that the pattern is the same on every machine.
    std::uint32_t Next()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }

    // -1, 0 or +1 sample of jitter, 0 most often.
    std::int32_t Jitter()
    {
        // Remainders 0 and 1 give −1 and +1, and 2 to 7 give 0, so six draws in eight add nothing;
        // a pilot pulse is 26, 27 or 28.
        const std::uint32_t value = Next() % 8;
        return value == 0 ? -1 : value == 1 ? 1 : 0;
    }

    void Add(std::int32_t pulse)
    {
        if (!Full()) {
            pulses.push_back(pulse);
        }
    }

    void Block(std::int32_t pilotPulses, std::int32_t bytes)
    {
        for (std::int32_t i = 0; i < pilotPulses; ++i) {
            Add(pilotPulse + Jitter());
        }
        Add(firstSync);
        Add(secondSync);
        for (std::int32_t i = 0; i < bytes; ++i) {
            // Bits go most significant first, each as two pulses that get their own jitter.
            const std::uint32_t byte = Next() & 0xFF;
            for (int bit = 7; bit >= 0; --bit) {
                const std::int32_t length = ((byte >> bit) & 1) != 0 ? oneBitPulse : zeroBitPulse;
                Add(length + Jitter());
                Add(length + Jitter());
            }
        }
    }

    // A gap runs from 44100 to 132299 samples, always over 255, so each gap takes the five-byte
    // RLE form.
    void Gap() { Add(static_cast<std::int32_t>(samplingRate + Next() % (2 * samplingRate))); }

    const std::size_t count;
    std::vector<std::int32_t> pulses;
    std::uint32_t state = 12345;
};

} // namespace

std::vector<std::int32_t> SpectrumLikePulses(std::size_t count)
{
    return Generator(count).Take();
}

std::vector<std::uint8_t> RLEBytes(const std::vector<std::int32_t>& pulses)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pulses.size());
    for (const std::int32_t pulse : pulses) {
        // Zero and negative pulses also take the long form; 256 becomes 0, 0, 1, 0, 0.
        if (pulse >= 1 && pulse <= 255) {
            bytes.push_back(static_cast<std::uint8_t>(pulse));
            continue;
        }
        bytes.push_back(0);
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(pulse) >> (8 * i)));
        }
    }
    return bytes;
}

} // namespace BenchPattern_ns
