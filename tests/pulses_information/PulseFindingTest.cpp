/*
 * Checks the pulse finding searches over a test pulse store and the fake program's bar colours.
 * One search looks for the first pulse whose length lies outside an inclusive band, another for
 * the first bar of the gap colour, each returning an empty text and the point on success or an
 * error text while leaving the output untouched. A third counts the leading points of one colour,
 * bounded by an end position.
 */
#include "fake_program/FakeProgram.h"
#include "pulses_information/PulseFinding.h"
#include "support/PulseListStore.h"
#include "velmarra/exports.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using FakeProgram_ns::Program;
using PulsesInformation_ns::pulseFinding;
using TestSupport_ns::PulseListStore;
namespace Proxy = PulsesInformation_ns::PulseFindingProxy;

// Preset into each output so a failed search can be seen to leave it alone.
constexpr std::uint32_t untouched = 77;
// The gap colour the gap search matches.
constexpr TColor gap = 0x00FFFF;

// Pulses 6 and 12 equal the bounds and count as inside, so from 0 the first outside is 5 at point
// 3. Bounds 5 and 13 take in every pulse, so nothing is found. A start of 7 equals the pulse count
// and is refused before the bounds are compared.
TEST(PulseFinding, FindsTheFirstPulseOutsideTheBoundsFromTheStartPointOn)
{
    const PulseListStore store({6, 12, 9, 5, 10, 13, 7});
    const char* const unordered = "Upper bound pulse length is not greater than the lower bound pulse length";
    const struct {
        std::uint32_t start;
        std::int32_t lower, upper;
        std::string text;
        std::uint32_t found;
    } cases[] = {
        {0, 6, 12, "", 3},     // the bounds themselves lie inside the band
        {3, 6, 12, "", 3},     // the start point itself
        {4, 6, 12, "", 5},     // above the band
        {0, 5, 13, "Pulse not found", untouched},
        {6, 6, 12, "Pulse not found", untouched}, // the last pulse, inside the band
        {0, 6, 6, unordered, untouched},
        {0, 12, 6, unordered, untouched},
        {7, 6, 12, "Point not in the file range", untouched},
        {7, 6, 6, "Point not in the file range", untouched}, // the start point is checked first
        {0xFFFFFFFF, 6, 12, "Point not in the file range", untouched},
    };
    for (const auto& c : cases) {
        std::uint32_t found = untouched;
        EXPECT_EQ(Proxy::FindPulseFromPoint(c.start, c.lower, c.upper, found), c.text)
            << c.start << " " << c.lower << " " << c.upper;
        EXPECT_EQ(found, c.found) << c.start << " " << c.lower << " " << c.upper;
    }
}

// 0x00FFFE differs from the gap colour in its lowest bit and is passed over, so the match is
// exact; from 3 only the bar of 0xFF0000 is left.
TEST(PulseFinding, FindsTheFirstGapColouredPointFromTheStartPointOn)
{
    const PulseListStore store({1, 2, 3, 4});
    FakeProgram_ns::Reset();
    Program().barColours = {0x0000FF, 0x00FFFE, gap, 0xFF0000};
    const struct {
        std::uint32_t start;
        std::string text;
        std::uint32_t found;
    } cases[] = {
        {0, "", 2},
        {2, "", 2},
        {3, "Gap pulse not found", untouched},
        {4, "Point not in the file range", untouched},
    };
    for (const auto& c : cases) {
        std::uint32_t found = untouched;
        EXPECT_EQ(Proxy::FindGapColouredPulseFromPoint(c.start, found), c.text) << c.start;
        EXPECT_EQ(found, c.found) << c.start;
    }

    // A freshly loaded file is all gap-coloured.
    Program().barColours.assign(4, gap);
    std::uint32_t found = untouched;
    EXPECT_STREQ(Proxy::FindGapColouredPulseFromPoint(1, found), "");
    EXPECT_EQ(found, 1u);
}

// An empty store has no point 0, so both searches fail on the point before looking at bounds or
// colours.
TEST(PulseFinding, NothingIsFoundWhileNoFileIsLoaded)
{
    const PulseListStore store;
    std::uint32_t found = untouched;
    EXPECT_STREQ(Proxy::FindPulseFromPoint(0, 1, 2, found), "Point not in the file range");
    EXPECT_STREQ(Proxy::FindGapColouredPulseFromPoint(0, found), "Point not in the file range");
    EXPECT_EQ(found, untouched);
}

// Bars 0 and 1 are grey and bar 2 is not, so counting from 0 stops at 2 whether the end is 5 or 2.
// Once the bars are cleared, an empty or reversed span must return 0 without reading a bar, or the
// fake would throw.
TEST(PulseFinding, CountsTheLeadingPointsOfOneColourReadingNoColourPastTheFirstOther)
{
    const PulseListStore store({1, 2, 3, 4, 5});
    const auto& pulses = store.Pulses();
    using Position = FileInformation_ns::PointColourConstIterator;
    // Wraps a pulse index as the colour iterator the count walks.
    const auto at = [&](std::ptrdiff_t point) { return Position(pulses.begin() + point); };
    FakeProgram_ns::Reset();

    // The fake program answers only for the bars it holds, so a read past them throws.
    Program().barColours = {0x808080, 0x808080, 0x0000FF};
    EXPECT_EQ(pulseFinding->SkipColouredPoints(at(0), at(5), 0x808080), 2);
    EXPECT_EQ(pulseFinding->SkipColouredPoints(at(2), at(5), 0x808080), 0);
    EXPECT_EQ(pulseFinding->SkipColouredPoints(at(0), at(2), 0x808080), 2);
    Program().barColours.clear();
    EXPECT_EQ(pulseFinding->SkipColouredPoints(at(3), at(3), 0x808080), 0);
    EXPECT_EQ(pulseFinding->SkipColouredPoints(at(4), at(1), 0x808080), 0);

    Program().barColours.assign(5, gap);
    EXPECT_EQ(pulseFinding->SkipColouredPoints(at(0), at(5), gap), 5);
}

} // namespace
