// A plain in-memory statement of what the phase-shift pass writes for a recording at -90 degrees,
// sample by sample, and recordings built to exercise it.
#pragma once

#include "frame/GlobalTypes.h"
#include "support/TemporaryDirectory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace PhaseShiftReference_ns {

using TestSupport_ns::Bytes;

// 127 * |sin(asin(s / 127) - pi / 2)|, rounded, for a sample s of -127 to 127.
inline int Magnitude(int sample)
{
    const double value = static_cast<double>((sample + 127) % 256) * (1.0 / 127.0) - 1.0;
    return static_cast<int>(std::fabs(std::sin(std::asin(value) + -GlobalTypes_ns::halfPi)) * 127.0 + 0.5);
}

// Whether each sample lies in a rising run. The first sample is judged against 127; a run goes on
// through a flat stretch that it leaves in its own direction, and otherwise turns in the middle of
// the stretch (the first half, rounded up, stays behind). The last sample of the recording is
// never judged: it ends the run being searched, and a stretch it ends counts as reaching the end.
// A recording that ends in a flat stretch after a rising run ends with a falling run.
inline std::vector<bool> RisingRuns(const std::vector<int>& samples)
{
    const long count = static_cast<long>(samples.size());
    std::vector<bool> rising(samples.size(), false);
    long next = 0;
    int previous = 0;
    int current = 127;
    bool finished = false;
    const auto step = [&] {
        previous = current;
        current = samples[next++];
    };
    const auto atEnd = [&] { return next == count; };
    // The end of the run that the sample after the current one continues.
    const auto runEnd = [&](bool falling) -> long {
        const auto goesOn = [&] { return falling ? current < previous : current > previous; };
        for (;;) {
            step();
            if (atEnd()) {
                finished = true;
                return count;
            }
            if (goesOn()) {
                continue;
            }
            if (current != previous) {
                return next - 1;
            }
            const long flatStart = next - 2;
            do {
                step();
            } while (!atEnd() && current == previous);
            if (!atEnd() && goesOn()) {
                continue;
            }
            const long flatEnd = atEnd() ? count : next - 1;
            finished = atEnd();
            return flatStart + (flatEnd - flatStart + 1) / 2;
        }
    };
    while (!finished) {
        const long risingStart = runEnd(true);
        const long risingEnd = finished ? count : runEnd(false);
        for (long i = risingStart; i < risingEnd; ++i) {
            rising[i] = true;
        }
        if (!finished) {
            // The next falling run starts at risingEnd; the step into it was judged already.
            next = risingEnd;
            current = samples[risingEnd - 1];
            step();
        }
    }
    return rising;
}

// The sample bytes that the pass writes for these sample bytes.
inline Bytes ShiftedBytes(const Bytes& bytes)
{
    std::vector<int> samples;
    for (const auto byte : bytes) {
        samples.push_back(byte == 0 ? -127 : byte - 128);
    }
    const std::vector<bool> rising = RisingRuns(samples);
    Bytes shifted;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const int magnitude = Magnitude(samples[i]);
        shifted.push_back(static_cast<std::uint8_t>(rising[i] ? 128 - magnitude : 128 + magnitude));
    }
    return shifted;
}

// A recording and what it exercises.
struct Recording {
    std::string name;
    Bytes samples;
};

// Numbers from a fixed seed, the same on every run.
class Sequence {
public:
    explicit Sequence(std::uint32_t seed) : state(seed) {}
    int Below(int limit)
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(limit));
    }

private:
    std::uint32_t state;
};

inline void AppendLevel(Bytes& samples, int level, std::size_t count)
{
    samples.insert(samples.end(), count, static_cast<std::uint8_t>(level));
}

// From 'from' towards 'to' in steps of 'by', 'to' included when a step lands on it.
inline void AppendRamp(Bytes& samples, int from, int to, int by)
{
    const int direction = to > from ? 1 : -1;
    for (int level = from; direction * (to - level) >= 0; level += direction * by) {
        samples.push_back(static_cast<std::uint8_t>(level));
    }
}

// Smooth tones at 44100 samples a second: cycles of the frequency, full scale.
inline void AppendTone(Bytes& samples, double frequency, int cycles)
{
    const int length = static_cast<int>(44100.0 / frequency * cycles);
    for (int i = 0; i < length; ++i) {
        const double wave = std::sin(2.0 * 3.141592653589793 * frequency * i / 44100.0);
        samples.push_back(static_cast<std::uint8_t>(128 + std::lround(127.0 * wave)));
    }
}

// The recordings, as byte values. Flat stretches at peaks, troughs and inside runs, runs far
// longer than the others, every sample value in both directions, and each way of ending.
inline std::vector<Recording> Recordings()
{
    std::vector<Recording> recordings;

    Bytes tones;
    AppendTone(tones, 1200.0, 20);
    AppendTone(tones, 2400.0, 40);
    AppendTone(tones, 1200.0, 7);
    recordings.push_back({"tones", tones});

    Bytes shapes;
    AppendLevel(shapes, 0xFF, 20); // flat at full scale from the first sample
    AppendRamp(shapes, 0xFF, 0x10, 3);
    AppendLevel(shapes, 0x10, 50); // a long trough
    AppendRamp(shapes, 0x12, 0xF0, 2);
    AppendLevel(shapes, 0xF0, 3);
    AppendRamp(shapes, 0xE0, 0x90, 8);
    AppendLevel(shapes, 0x90, 5); // inside a falling run
    AppendRamp(shapes, 0x80, 0x00, 16); // down to 0x00, read as 0x01
    AppendLevel(shapes, 0x01, 4);
    AppendLevel(shapes, 0x00, 4);
    AppendRamp(shapes, 0x20, 0x60, 4);
    AppendLevel(shapes, 0x60, 6); // inside a rising run
    AppendRamp(shapes, 0x70, 0xA0, 4);
    for (int i = 0; i < 6; ++i) { // a square wave
        AppendLevel(shapes, 0xC0, 9 + i);
        AppendLevel(shapes, 0x40, 14 - i);
    }
    AppendRamp(shapes, 0x50, 0x90, 1);
    AppendLevel(shapes, 0x90, 41); // a flat end after a rising run
    recordings.push_back({"shapes", shapes});

    Bytes everyValue;
    AppendRamp(everyValue, 0xFF, 0x00, 1);
    AppendRamp(everyValue, 0x00, 0xFF, 1);
    AppendRamp(everyValue, 0xFE, 0x00, 1);
    recordings.push_back({"every value falling and rising", everyValue});

    Bytes walk;
    Sequence numbers(18);
    int level = 128;
    for (int i = 0; i < 20000; ++i) {
        if (numbers.Below(40) == 0) {
            AppendLevel(walk, level, static_cast<std::size_t>(1 + numbers.Below(60)));
            continue;
        }
        level = std::clamp(level + numbers.Below(9) - 4, 0, 255);
        walk.push_back(static_cast<std::uint8_t>(level));
    }
    recordings.push_back({"random walk", walk});

    Bytes silence;
    AppendTone(silence, 2400.0, 3);
    AppendLevel(silence, 0x80, 70000);
    AppendTone(silence, 1200.0, 3);
    AppendRamp(silence, 0xF0, 0x30, 5);
    AppendLevel(silence, 0x30, 7); // a flat end after a falling run
    recordings.push_back({"a long silence", silence});

    Bytes ramp;
    AppendRamp(ramp, 0x80, 0x90, 1);
    for (int i = 0; i < 300; ++i) { // a slow rise: one run of 1200 samples
        AppendLevel(ramp, 0x91 + i / 3, 4);
    }
    AppendRamp(ramp, 0xFE, 0x02, 2);
    recordings.push_back({"a slow rise", ramp});

    return recordings;
}

} // namespace PhaseShiftReference_ns
