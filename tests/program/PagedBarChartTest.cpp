/*
 * Exercises PagedBarChart through the ChartWithBars fixture, which fills an 800 by 400 chart with
 * yellow bars of value 50 and records every pageChanged and barClicked signal. The tests cover
 * pages of fifty bars, page numbers across the whole 32-bit bar range, how SetPage clamps, what
 * Clear resets, clicks on bars, colours per bar and vertical scaling. Click positions come from
 * CentreOfBar and BarRectangle, so the tests follow the chart's own geometry instead of fixed
 * pixel values.
 */
#include "program/PagedBarChart.h"
#include "tests/program/ChartClicks.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

// TColor keeps red in the low byte and blue in the high byte, as the pixels checked in
// DrawsEachBarInItsOwnColour show: 0x00FFFF is drawn as red 255, green 255, blue 0.
constexpr TColor yellow = 0x00FFFF;
constexpr TColor blue = 0xFF0000;

struct ChartWithBars {
    explicit ChartWithBars(int bars)
    {
        chart.resize(800, 400);
        for (int bar = 0; bar < bars; ++bar) {
            chart.AppendBar(50, yellow);
        }
        // The connections are made after the bars are appended, so any signal raised while filling
        // the chart is not recorded; only signals from the test's own calls are.
        QObject::connect(&chart, &PagedBarChart::pageChanged, [this](int page) { pageChanges.push_back(page); });
        QObject::connect(&chart, &PagedBarChart::barClicked, [this](std::uint32_t bar, Qt::MouseButton button) {
            clicks.emplace_back(bar, button);
        });
    }

    PagedBarChart chart;
    std::vector<int> pageChanges;
    std::vector<std::pair<std::uint32_t, Qt::MouseButton>> clicks;
};

TEST(PagedBarChart, CountsPagesOfFiftyBarsAndAtLeastOne)
{
    // Pages hold fifty bars, rounded up. For example, 120 bars fill 50, 50 and 20, which is three
    // pages, and no bars at all still makes one page.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {50, 1}, {51, 2}, {120, 3}, {7500, 150}};
    for (const auto& [bars, pages] : cases) {
        ChartWithBars chart(bars);
        EXPECT_EQ(chart.chart.PageCount(), pages) << bars;
    }
}

TEST(PagedBarChart, NumbersPagesAndBarsAcrossTheWholePointRange)
{
    const std::pair<std::uint32_t, int> pages[] = {
        {0, 1}, {49, 1}, {50, 2}, {2147483647u, 42949673}, {2147483650u, 42949674}, {4294967295u, 85899346}};
    for (const auto& [bar, page] : pages) {
        EXPECT_EQ(PagedBarChart::PageOfBar(bar), page) << bar;
    }
    // Without x values of its own a bar is labelled with its number, also above 2147483647.
    const PagedBarChart chart;
    for (const std::uint32_t bar : {2147483648u, 4294967295u}) {
        EXPECT_EQ(chart.XValue(bar), std::int64_t{bar});
    }
}

TEST(PagedBarChart, HoldsPagesInRangeAndSignalsOnlyRealChanges)
{
    ChartWithBars chart(120);
    // With three pages, 3 is taken and signalled, and 4 is held at 3 with no signal. The repeated
    // 3 is silent. Then 0 and -5 are both held at page 1, and only the first of those two signals.
    chart.chart.SetPage(3);
    chart.chart.SetPage(4);
    chart.chart.SetPage(3);
    chart.chart.SetPage(0);
    chart.chart.SetPage(-5);
    EXPECT_EQ(chart.chart.Page(), 1);
    EXPECT_EQ(chart.pageChanges, (std::vector<int>{3, 1}));
}

TEST(PagedBarChart, ClearingGoesBackToPageOneWithoutASignal)
{
    ChartWithBars chart(120);
    chart.chart.SetPage(2);
    chart.pageChanges.clear();
    chart.chart.Clear();
    EXPECT_EQ(chart.chart.BarCount(), 0u);
    EXPECT_EQ(chart.chart.Page(), 1);
    EXPECT_TRUE(chart.pageChanges.empty());
}

TEST(PagedBarChart, ClicksOnABarOfTheShownPageNameItAndTheButton)
{
    ChartWithBars chart(120);
    chart.chart.SetFixedVerticalMaximum(100);
    chart.chart.SetPage(2);
    // Page 2 shows bars 50 to 99, so both 57 and 99 lie on it. The fixed maximum gives every bar a
    // known height, so its centre lies on the bar.
    PressAt(chart.chart, CentreOfBar(chart.chart, 57), Qt::LeftButton);
    PressAt(chart.chart, CentreOfBar(chart.chart, 99), Qt::RightButton);
    // Between two bars, and above a bar, there is nothing to click.
    const QRect bar = chart.chart.BarRectangle(7, 50);
    // BarRectangle(7, 50) is the eighth slot of the shown page. Three pixels right of its edge
    // falls in the gap, and five pixels above its top falls over empty space.
    PressAt(chart.chart, QPoint(bar.right() + 3, bar.bottom()), Qt::LeftButton);
    PressAt(chart.chart, QPoint(bar.center().x(), bar.top() - 5), Qt::LeftButton);
    EXPECT_EQ(chart.clicks, (std::vector<std::pair<std::uint32_t, Qt::MouseButton>>{{57, Qt::LeftButton},
                                                                                     {99, Qt::RightButton}}));
    // Slots past the last bar hold nothing either.
    chart.chart.SetPage(3);
    chart.clicks.clear();
    // On page 3, slot 30 would be bar 130, but the last of the 120 bars is 119.
    PressAt(chart.chart, chart.chart.BarRectangle(30, 50).center(), Qt::LeftButton);
    EXPECT_TRUE(chart.clicks.empty());
}

TEST(PagedBarChart, DrawsEachBarInItsOwnColour)
{
    ChartWithBars chart(3);
    chart.chart.SetFixedVerticalMaximum(100);
    chart.chart.SetBarColour(1, blue);
    chart.chart.SetBarColour(2, 0x0000FF);
    // grab renders the widget into a pixmap, so the colours are read from what was actually drawn.
    const QImage image = chart.chart.grab().toImage();
    EXPECT_EQ(image.pixelColor(CentreOfBar(chart.chart, 0)), QColor(255, 255, 0));
    EXPECT_EQ(image.pixelColor(CentreOfBar(chart.chart, 1)), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(CentreOfBar(chart.chart, 2)), QColor(255, 0, 0));
}

TEST(PagedBarChart, ScalesToAFixedOrTheShownLargestValue)
{
    PagedBarChart chart;
    chart.resize(800, 400);
    chart.AppendBar(10, yellow);
    chart.AppendBar(40, yellow);
    chart.SetAutomaticVerticalMaximum();
    // With an automatic maximum, the scale follows the largest value shown, 40. A value of 40
    // therefore stands twice as tall as a value of 20.
    EXPECT_EQ(chart.BarRectangle(1, 40).height(), 2 * chart.BarRectangle(0, 20).height());
    const int fullHeight = chart.BarRectangle(1, 40).height();
    chart.SetFixedVerticalMaximum(80);
    // A fixed maximum of 80 halves the height for 40. The tolerance of one pixel allows for
    // rounding.
    EXPECT_NEAR(chart.BarRectangle(1, 40).height(), fullHeight / 2, 1);
    // Bars above a fixed maximum are cut at the top.
    EXPECT_EQ(chart.BarRectangle(1, 400).height(), fullHeight);
}

} // namespace
