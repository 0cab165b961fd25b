// Files of different sizes shown in turn, in a chart kept all session and in one made anew: the
// process's memory holds steady, whichever allocator took it.
#include "platform/AddressSanitizer.h"
#include "program/chart/PagedBarChart.h"
#include "support/ResidentMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr TColor yellow = 0x00FFFF;
constexpr TColor blue = 0xFF0000;

// Bars of one colour, but for one in the middle, after which each bar takes its own colour.
void Load(PagedBarChart& chart, std::uint32_t count, bool oneColour)
{
    chart.Clear();
    chart.ReserveBars(count);
    for (std::uint32_t bar = 0; bar < count; ++bar) {
        chart.AppendBar(static_cast<std::int32_t>(bar % 255 + 1), !oneColour && bar == count / 2 ? blue : yellow);
    }
}

TEST(ChartMemory, BarsOfDifferentCountsInTurnHoldTheResidentMemorySteady)
{
    if (Platform_ns::addressSanitizer) {
        GTEST_SKIP() << TestSupport_ns::quarantineHoldsFreedBlocks;
    }
    struct File {
        std::uint32_t bars;
        bool oneColour;
    };
    const File files[] = {{3000000, false}, {400000, true}, {1200000, false}, {2000000, true}};
    PagedBarChart kept;
    std::vector<std::int64_t> afterRounds;
    for (int round = 0; round < 8; ++round) {
        PagedBarChart madeAnew;
        for (const auto& file : files) {
            for (PagedBarChart* chart : {&kept, &madeAnew}) {
                Load(*chart, file.bars, file.oneColour);
                ASSERT_EQ(chart->BarCount(), file.bars);
                ASSERT_EQ(chart->BarColour(file.bars / 2), file.oneColour ? yellow : blue);
            }
        }
        afterRounds.push_back(TestSupport_ns::AnonymousResidentBytes());
    }
    for (std::size_t round = 2; round < afterRounds.size(); ++round) {
        SCOPED_TRACE(round + 1);
        EXPECT_LE(afterRounds[round], afterRounds[1] + 4 * TestSupport_ns::mebibyte)
            << "after the second round " << afterRounds[1];
    }
}

} // namespace
