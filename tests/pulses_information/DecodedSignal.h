// Synthetic tape signals for the decoders: waves together with the colour runs a decoder should
// give them, and the reading of bytes back from the colours of the pulse chart.
#pragma once

#include "ColourFixtures.h"
#include "fake_program/FakeProgram.h"
#include "pulses_information/PulseColours.h"
#include "support/PulseListStore.h"
#include "velmarra/exports.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace DecodedSignal_ns {

using PulseList = std::vector<std::int32_t>;
using Runs = std::vector<UserInterfaceFacade_ns::ColourAndLength>;

// A colour no decoder paints, given to every bar before a decoding.
inline constexpr TColor unpainted = 0x123456;

// The data-bit colours by weight, 2^0 first, and the structure colours.
using PulsesInformation_ns::bitColours;
inline constexpr TColor white = 0xFFFFFF;
inline constexpr TColor black = 0x000000;
inline constexpr TColor gapYellow = 0x00FFFF;
inline constexpr TColor parityGreen = 0xC0DCC0;
inline constexpr TColor endMarkBlue = 0xF0CAA6;

// Pulses and the runs that colour them, built element by element.
struct Signal {
    PulseList pulses;
    Runs runs;

    // Waves of the given lengths, each split into two pulses, as one run of the colour.
    Signal& Add(TColor colour, std::initializer_list<std::int32_t> waves) { return Add(colour, PulseList(waves)); }
    Signal& Add(TColor colour, const PulseList& waves)
    {
        AddUncoloured(waves);
        runs.push_back({colour, static_cast<std::uint32_t>(2 * waves.size())});
        return *this;
    }
    // count waves of one length as one run.
    Signal& Add(TColor colour, std::int32_t length, std::int32_t count)
    {
        return Add(colour, PulseList(static_cast<std::size_t>(count), length));
    }
    // Waves that no run covers.
    Signal& AddUncoloured(const PulseList& waves)
    {
        for (const auto length : waves) {
            pulses.push_back(length / 2);
            pulses.push_back(length - length / 2);
        }
        return *this;
    }
    Signal& AddUncoloured(std::int32_t length, std::int32_t count)
    {
        return AddUncoloured(PulseList(static_cast<std::size_t>(count), length));
    }
    std::uint32_t Points() const { return static_cast<std::uint32_t>(pulses.size()); }
};

// The bars of points [0, points) after the runs were painted from start over unpainted bars.
inline std::vector<TColor> PaintedBars(std::uint32_t points, std::uint32_t start, const Runs& runs)
{
    std::vector<TColor> bars(points, unpainted);
    for (const auto& run : runs) {
        for (std::uint32_t i = 0; i < run.length; ++i) {
            bars.at(start++) = run.colour;
        }
    }
    return bars;
}

// Gives every bar of the fake program the unpainted colour and forgets the runs sent so far.
inline void ClearBars(std::uint32_t points)
{
    FakeProgram_ns::Program().barColours.assign(points, unpainted);
    FakeProgram_ns::Program().colourSequences.clear();
}

// The decoding sent exactly these runs, in one call from the start point, and nothing else was
// painted.
inline void ExpectPainted(const Runs& runs, std::uint32_t start = 0)
{
    const auto& program = FakeProgram_ns::Program();
    ASSERT_EQ(program.colourSequences.size(), 1u);
    EXPECT_EQ(program.colourSequences[0].startPoint, start);
    EXPECT_EQ(program.colourSequences[0].runs, runs);
    EXPECT_EQ(program.barColours, PaintedBars(static_cast<std::uint32_t>(program.barColours.size()), start, runs));
}

// The value of the bit in the points [first, first + count) of the pulse list.
using BitValue = std::function<int(const PulseList& pulses, std::size_t first, std::size_t count)>;

// The bytes the bit-coloured runs of the bars spell: each run of a bit colour is one bit of
// the colour's weight, its value read from its pulses; a byte begins at each run of the
// weight firstWeight.
inline std::vector<std::uint8_t> BytesOfBars(const std::vector<TColor>& bars, const PulseList& pulses,
                                             int firstWeight, const BitValue& bitValue)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t point = 0; point < bars.size();) {
        std::size_t end = point;
        while (end < bars.size() && bars[end] == bars[point]) {
            ++end;
        }
        const int weight = ColourFixtures_ns::BitWeightOf(bars[point]);
        if (weight >= 0) {
            if (weight == firstWeight || bytes.empty()) {
                bytes.push_back(0);
            }
            if (bitValue(pulses, point, end - point) != 0) {
                bytes.back() = static_cast<std::uint8_t>(bytes.back() | (1u << weight));
            }
        }
        point = end;
    }
    return bytes;
}

using Coupling = const char* (*)(FileInformation_ns::FileInformationTypes::PulsesRange);

// Decodes the store's whole pulse list over unpainted bars; the result text.
inline std::string DecodeAll(Coupling couple, const TestSupport_ns::PulseListStore& store)
{
    ClearBars(store.GetNumberOfPulses());
    return couple({0, store.GetNumberOfPulses()});
}

// A decoding of a whole pulse list made of the waves it paints and a tail it leaves unpainted.
struct DecodingCase {
    const char* name;
    Coupling couple;
    Signal signal;  // the painted waves and their runs
    PulseList tail; // the element that fails and what follows it, or too few waves to read
    const char* message;
};

inline void ExpectDecodings(std::int32_t samplingRate, const std::vector<DecodingCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Signal signal = c.signal;
        signal.AddUncoloured(c.tail);
        const TestSupport_ns::PulseListStore store(signal.pulses, samplingRate);
        ClearBars(signal.Points());
        EXPECT_STREQ(c.couple({0, signal.Points()}), c.message);
        ExpectPainted(c.signal.runs);
    }
}

// A range that the decoder refuses before it reads anything: it sends no runs.
struct RefusedRange {
    const char* name;
    const PulseList& pulses;
    FileInformation_ns::FileInformationTypes::PulsesRange range;
    const char* message;
};

inline void ExpectRefused(Coupling couple, std::int32_t samplingRate, const std::vector<RefusedRange>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TestSupport_ns::PulseListStore store(c.pulses, samplingRate);
        ClearBars(store.GetNumberOfPulses());
        EXPECT_STREQ(couple(c.range), c.message);
        ExpectPainted({}, c.range.firstPoint);
    }
}

// A reversed range and one past the pulse list are refused before anything is decoded or sent.
inline void ExpectRangesChecked(Coupling couple, std::uint32_t points)
{
    const struct {
        FileInformation_ns::FileInformationTypes::PulsesRange range;
        const char* message;
    } cases[] = {
        {{4, 2}, "Not a range"},
        {{points, 0}, "Not a range"},
        {{0, points + 2}, "Point not in the file range"},
        {{points + 2, points + 2}, "Point not in the file range"},
    };
    for (const auto& c : cases) {
        ClearBars(points);
        EXPECT_STREQ(couple(c.range), c.message) << c.range.firstPoint << " " << c.range.endPoint;
        EXPECT_TRUE(FakeProgram_ns::Program().colourSequences.empty());
    }
}

// The program fails once with an exception of no standard kind while it paints the runs of a
// decoding; the next decoding paints its own runs alone.
inline void ExpectCleanDecodingAfterAFailedPainting(Coupling couple, const Signal& signal)
{
    ClearBars(signal.Points());
    int failures = 1;
    FakeProgram_ns::Program().onSetColourSequenceToPoints = [&failures] {
        if (failures-- > 0) {
            throw 42;
        }
    };
    EXPECT_STREQ(couple({0, signal.Points()}), "Unexpected error of unknown kind");
    EXPECT_STREQ(couple({0, signal.Points()}), "");
    FakeProgram_ns::Program().onSetColourSequenceToPoints = nullptr;
    ExpectPainted(signal.runs);
}

inline std::int32_t WaveAt(const PulseList& pulses, std::size_t point)
{
    return pulses.at(point) + pulses.at(point + 1);
}

} // namespace DecodedSignal_ns
