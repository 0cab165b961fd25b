/*
 * Exercises PagedBarChart through its public queries and, for clicks and drawing, through real
 * mouse events and grabbed images. Paging is checked first as arithmetic on bar numbers, then
 * through SetPage and Clear while the pageChanged signal is recorded. Storage is checked through
 * BarRoom and ColourRoom, which report how much the bar and colour buffers hold. The geometry
 * queries (BarRectangle, BarColumn and the axis label lists) are the reference for the other
 * tests: presses are aimed at them with the ChartClicks helpers and pixels of grab() are read at
 * them, so those tests depend on the queries agreeing with what the chart paints and hit-tests.
 */
#include "program/chart/ColourConversion.h"
#include "program/chart/PagedBarChart.h"
#include "tests/program/chart/ChartClicks.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

// TColor keeps red in its lowest byte, as the drawing test below shows: this yellow paints as
// QColor(255, 255, 0) and 0x0000FF paints as pure red.
constexpr TColor yellow = 0x00FFFF;
constexpr TColor blue = 0xFF0000;

// An 800 x 400 chart holding the given number of bars, all of value 50 and yellow. Its pageChanged
// and barClicked signals are recorded in the order they arrive. The lambdas capture this, so the
// recordings live in the fixture and each test reads them directly.
struct ChartWithBars {
    explicit ChartWithBars(int bars)
    {
        chart.resize(800, 400);
        for (int bar = 0; bar < bars; ++bar) {
            chart.AppendBar(50, yellow);
        }
        QObject::connect(&chart, &PagedBarChart::pageChanged, [this](int page) { pageChanges.push_back(page); });
        QObject::connect(&chart, &PagedBarChart::barClicked, [this](std::uint32_t bar, Qt::MouseButton button) {
            clicks.emplace_back(bar, button);
        });
    }

    PagedBarChart chart;
    std::vector<int> pageChanges;
    std::vector<std::pair<std::uint32_t, Qt::MouseButton>> clicks;
};

// Pages are bars divided by 50 and rounded up, with at least one page: 0 bars still give 1 page,
// 51 give 2, 120 give 3 (2.4 rounded up) and 7500 give 150.
TEST(PagedBarChart, CountsPagesOfFiftyBarsAndAtLeastOne)
{
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {50, 1}, {51, 2}, {120, 3}, {7500, 150}};
    for (const auto& [bars, pages] : cases) {
        ChartWithBars chart(bars);
        EXPECT_EQ(chart.chart.PageCount(), pages) << bars;
    }
}

// Pages are numbered from 1, so PageOfBar is bar / 50 + 1: bar 49 is on page 1 and bar 50 on page
// 2. The largest unsigned 32-bit bar, 4294967295, is on page 85899345 + 1, which still fits an
// int.
TEST(PagedBarChart, NumbersPagesAndBarsAcrossTheWholePointRange)
{
    const std::pair<std::uint32_t, int> pages[] = {
        {0, 1}, {49, 1}, {50, 2}, {2147483647u, 42949673}, {2147483650u, 42949674}, {4294967295u, 85899346}};
    for (const auto& [bar, page] : pages) {
        EXPECT_EQ(PagedBarChart::PageOfBar(bar), page) << bar;
    }
    // Without x values of its own a bar is labelled with its number, also above 2147483647.
    const PagedBarChart chart;
    // XValue returns a 64-bit value, so bars past the signed 32-bit range come back as their
    // positive number instead of wrapping.
    for (const std::uint32_t bar : {2147483648u, 4294967295u}) {
        EXPECT_EQ(chart.XValue(bar), std::int64_t{bar});
    }
}

// 120 bars make 3 pages, so 4 is held to 3, and 0 and -5 are held to 1. A signal comes only when
// the page actually moves, so of the five calls only the first one and the move to 1 are recorded.
TEST(PagedBarChart, HoldsPagesInRangeAndSignalsOnlyRealChanges)
{
    ChartWithBars chart(120);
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
    // Emptied so that the signal from SetPage(2) cannot hide a signal from Clear.
    chart.pageChanges.clear();
    chart.chart.Clear();
    EXPECT_EQ(chart.chart.BarCount(), 0u);
    EXPECT_EQ(chart.chart.Page(), 1);
    EXPECT_TRUE(chart.pageChanges.empty());
}

// BarRoom is the capacity of the bar buffer: after reserving ahead, appends must fill that buffer
// without reallocating it.
TEST(PagedBarChart, KeepsTheRoomItTookForItsBars)
{
    PagedBarChart chart;
    chart.ReserveBars(1000);
    const std::size_t room = chart.BarRoom();
    ASSERT_GE(room, 1000u);
    for (int bar = 0; bar < 1000; ++bar) {
        chart.AppendBar(bar * 7, bar % 3 == 0 ? blue : yellow);
    }
    // Bars appended into the room move nothing and read back as appended.
    EXPECT_EQ(chart.BarRoom(), room);
    ASSERT_EQ(chart.BarCount(), 1000u);
    EXPECT_EQ(chart.Value(0), 0);
    // 999 * 7 = 6993. 999 is a multiple of 3 and 998 is not, hence blue and yellow below.
    EXPECT_EQ(chart.Value(999), 6993);
    EXPECT_EQ(chart.BarColour(999), blue);
    EXPECT_EQ(chart.BarColour(998), yellow);

    // Neither clearing nor the room for a smaller file gives any of it back.
    chart.Clear();
    EXPECT_EQ(chart.BarCount(), 0u);
    EXPECT_EQ(chart.PageCount(), 1);
    // Asking for less room than the chart holds keeps the larger room, so a chart reused for files
    // of different sizes does not reallocate each time.
    chart.ReserveBars(10);
    EXPECT_EQ(chart.BarRoom(), room);
    chart.AppendBar(42, blue);
    ASSERT_EQ(chart.BarCount(), 1u);
    EXPECT_EQ(chart.Value(0), 42);
    EXPECT_EQ(chart.BarColour(0), blue);
}

// A chart whose bars share one colour may store them as that one colour. Setting a bar to the
// colour it already has changes nothing. Setting one bar to a different colour gives every bar its
// own colour, and bars appended later keep theirs.
TEST(PagedBarChart, BarsOfOneColourTakeTheirOwnColoursWhenOneChanges)
{
    PagedBarChart chart;
    for (int bar = 0; bar < 100; ++bar) {
        chart.AppendBar(bar, yellow);
    }
    chart.SetBarColour(7, yellow);
    chart.SetBarColour(50, blue);
    chart.AppendBar(100, yellow);
    chart.AppendBar(101, blue);
    for (std::uint32_t bar = 0; bar < 102; ++bar) {
        EXPECT_EQ(chart.BarColour(bar), bar == 50 || bar == 101 ? blue : yellow) << bar;
        EXPECT_EQ(chart.Value(bar), static_cast<std::int32_t>(bar)) << bar;
    }
    // After clearing, the next bars' one colour is their own.
    chart.Clear();
    // After Clear the first appended bar's colour becomes the shared colour again, and the yellow
    // third bar is the first to differ.
    chart.AppendBar(1, blue);
    chart.AppendBar(2, blue);
    chart.AppendBar(3, yellow);
    EXPECT_EQ(chart.BarColour(0), blue);
    EXPECT_EQ(chart.BarColour(1), blue);
    EXPECT_EQ(chart.BarColour(2), yellow);
}

// ColourRoom is the capacity of the per-bar colour storage. Once the colours split, it is sized
// for the 10 bars that exist, not for the million reserved, and the 11th bar grows it only a
// little.
TEST(PagedBarChart, ColoursTakeRoomForTheBarsThereAreNotForTheRoomOfTheBars)
{
    PagedBarChart chart;
    chart.ReserveBars(1000000);
    for (int bar = 0; bar < 10; ++bar) {
        chart.AppendBar(bar, yellow);
    }
    chart.SetBarColour(3, blue);
    EXPECT_EQ(chart.BarColour(3), blue);
    EXPECT_LE(chart.ColourRoom(), 10u);
    chart.AppendBar(10, blue);
    EXPECT_EQ(chart.BarColour(10), blue);
    EXPECT_LT(chart.ColourRoom(), 100u);
}

// Reserving 3 bars and appending 130 makes the buffers grow past the reservation more than once.
// Every value and colour must survive these moves, and 130 bars make 3 pages.
TEST(PagedBarChart, BarsBeyondItsRoomGrowIt)
{
    PagedBarChart chart;
    chart.ReserveBars(3);
    for (int bar = 0; bar < 130; ++bar) {
        chart.AppendBar(bar + 1, bar % 2 == 0 ? blue : yellow);
    }
    ASSERT_EQ(chart.BarCount(), 130u);
    EXPECT_GE(chart.BarRoom(), 130u);
    EXPECT_EQ(chart.PageCount(), 3);
    for (std::uint32_t bar = 0; bar < 130; ++bar) {
        ASSERT_EQ(chart.Value(bar), static_cast<std::int32_t>(bar + 1)) << bar;
        ASSERT_EQ(chart.BarColour(bar), bar % 2 == 0 ? blue : yellow) << bar;
    }
}

// With a fixed maximum of 100, the value-50 bars fill half of their columns. Page 2 shows bars 50
// to 99, so slot 7 is bar 57 and slot 49 is bar 99.
TEST(PagedBarChart, ClicksInABarsColumnNameItAndTheButton)
{
    ChartWithBars chart(120);
    chart.chart.SetFixedVerticalMaximum(100);
    chart.chart.SetPage(2);
    PressAt(chart.chart, CentreOfBar(chart.chart, 57), Qt::LeftButton);
    // The top of bar 99's column lies far above its half-height bar, yet a press there still names
    // the bar.
    PressAt(chart.chart, TopOfColumn(chart.chart, 99), Qt::RightButton);
    // Bar 57's own rectangle on this page, used to aim at its corners and just beyond them.
    const QRect bar = chart.chart.BarRectangle(7, 50);
    // Five pixels above the bar, but still inside its column.
    PressAt(chart.chart, QPoint(bar.left(), bar.top() - 5), Qt::LeftButton);
    PressAt(chart.chart, QPoint(bar.right(), bar.bottom()), Qt::RightButton);
    const std::vector<std::pair<std::uint32_t, Qt::MouseButton>> expected{
        {57, Qt::LeftButton}, {99, Qt::RightButton}, {57, Qt::LeftButton}, {57, Qt::RightButton}};
    EXPECT_EQ(chart.clicks, expected);
    // Between two columns, above the chart's top and below the axis there is nothing to click.
    chart.clicks.clear();
    const QPoint top = TopOfColumn(chart.chart, 57);
    // Three pixels right of the bar falls in the gap before the next column.
    PressAt(chart.chart, QPoint(bar.right() + 3, bar.bottom()), Qt::LeftButton);
    PressAt(chart.chart, QPoint(bar.left() - 3, top.y()), Qt::LeftButton);
    // One pixel above the column's top is outside every column.
    PressAt(chart.chart, top - QPoint(0, 1), Qt::LeftButton);
    // One pixel below the bar's bottom is below the axis.
    PressAt(chart.chart, QPoint(bar.center().x(), bar.bottom() + 1), Qt::LeftButton);
    EXPECT_TRUE(chart.clicks.empty());
    // Slots past the last bar hold nothing either.
    chart.chart.SetPage(3);
    PressAt(chart.chart, chart.chart.BarRectangle(30, 50).center(), Qt::LeftButton);
    PressAt(chart.chart, chart.chart.BarColumn(30).center(), Qt::LeftButton);
    EXPECT_TRUE(chart.clicks.empty());
}

// Against a maximum of 1000, a value of 0 has no height and a value of 1 has almost none. A press
// at the centre of their columns still names them.
TEST(PagedBarChart, BarsTooShortToHitAreClickedHighInTheirColumn)
{
    PagedBarChart chart;
    chart.resize(800, 400);
    chart.SetFixedVerticalMaximum(1000);
    chart.AppendBar(0, yellow);
    chart.AppendBar(1, yellow);
    chart.AppendBar(1000, yellow);
    std::vector<std::uint32_t> clicked;
    QObject::connect(&chart, &PagedBarChart::barClicked,
                     [&clicked](std::uint32_t bar, Qt::MouseButton) { clicked.push_back(bar); });
    for (std::uint32_t bar = 0; bar < 3; ++bar) {
        PressAt(chart, chart.BarColumn(static_cast<int>(bar)).center(), Qt::LeftButton);
    }
    EXPECT_EQ(clicked, (std::vector<std::uint32_t>{0, 1, 2}));
}

// Four colours from white to black, one of them pale, so the outline must show against the fill
// whatever its lightness. Each fill is read at the bar's centre, and the outline must be dark on
// the bar's left, right and top edges.
TEST(PagedBarChart, OutlinesEveryBarAndKeepsItsColourInside)
{
    const TColor colours[] = {0xFFFFFF, yellow, 0xE0F0F8, 0x000000};
    PagedBarChart chart;
    chart.resize(800, 400);
    chart.SetFixedVerticalMaximum(100);
    for (const TColor colour : colours) {
        chart.AppendBar(50, colour);
    }
    const QImage image = chart.grab().toImage();
    for (int slot = 0; slot < 4; ++slot) {
        const QRect bar = chart.BarRectangle(slot, 50);
        const QColor colour = ToQColor(colours[slot]);
        EXPECT_EQ(image.pixelColor(bar.center()), colour) << slot;
        const QPoint edges[] = {{bar.left(), bar.center().y()}, {bar.right(), bar.center().y()},
                                {bar.center().x(), bar.top()}};
        for (const QPoint& edge : edges) {
            EXPECT_LT(image.pixelColor(edge).lightness(), 100) << slot;
        }
        EXPECT_EQ(chart.BarColour(static_cast<std::uint32_t>(slot)), colours[slot]);
    }
}

// Bars 1 and 2 are recoloured after being appended. 0x0000FF painting as red confirms the byte
// order of TColor.
TEST(PagedBarChart, DrawsEachBarInItsOwnColour)
{
    ChartWithBars chart(3);
    chart.chart.SetFixedVerticalMaximum(100);
    chart.chart.SetBarColour(1, blue);
    chart.chart.SetBarColour(2, 0x0000FF);
    const QImage image = chart.chart.grab().toImage();
    EXPECT_EQ(image.pixelColor(CentreOfBar(chart.chart, 0)), QColor(255, 255, 0));
    EXPECT_EQ(image.pixelColor(CentreOfBar(chart.chart, 1)), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(CentreOfBar(chart.chart, 2)), QColor(255, 0, 0));
}

// With an automatic maximum, the largest shown value, 40, fills the plot height, so 20 takes half
// of it, give or take a pixel of rounding.
TEST(PagedBarChart, ScalesToAFixedOrTheShownLargestValue)
{
    PagedBarChart chart;
    chart.resize(800, 400);
    chart.AppendBar(10, yellow);
    chart.AppendBar(40, yellow);
    chart.SetAutomaticVerticalMaximum();
    // Heights are rounded to whole pixels.
    EXPECT_NEAR(chart.BarRectangle(1, 40).height(), 2 * chart.BarRectangle(0, 20).height(), 1);
    const int fullHeight = chart.BarRectangle(1, 40).height();
    // A fixed maximum of 80 makes 40 half of that same full height.
    chart.SetFixedVerticalMaximum(80);
    EXPECT_NEAR(chart.BarRectangle(1, 40).height(), fullHeight / 2, 1);
    // Bars above a fixed maximum are cut at the top.
    EXPECT_EQ(chart.BarRectangle(1, 400).height(), fullHeight);
}

// Checks that the labels of a page do not touch, that each stands under its own bar and that they
// come at one regular step from the page's first bar; the step.
int LabelStep(const PagedBarChart& chart, std::uint32_t first, const std::vector<QString>& texts)
{
    // Labels are asked for a whole page starting at first, whatever bars the chart holds.
    const auto labels = chart.HorizontalAxisLabels(first, PagedBarChart::pointsPerPage);
    EXPECT_GE(labels.size(), 2u);
    int step = 0;
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const auto& label = labels[index];
        // Each label must carry the text of one of the page's points. Its index in texts is the
        // slot of the bar it names.
        const auto at = std::find(texts.begin(), texts.end(), label.text);
        if (at == texts.end()) {
            ADD_FAILURE() << "no bar is labelled " << label.text.toStdString();
            return 0;
        }
        const int slot = static_cast<int>(at - texts.begin());
        // BarRectangle with value 0 is used only for its horizontal centre, which does not depend
        // on the value.
        EXPECT_NEAR(label.rectangle.center().x(), chart.BarRectangle(slot, 0).center().x(), 1);
        // A rectangle narrower than the text's advance would clip the text.
        EXPECT_GE(label.rectangle.width(), chart.fontMetrics().horizontalAdvance(label.text));
        if (index == 0) {
            // The first label always names the page's first bar.
            EXPECT_EQ(slot, 0);
        } else {
            // QRect::right is left + width - 1, so right() + 1 < left() demands at least one empty
            // pixel between neighbouring labels.
            EXPECT_LT(labels[index - 1].rectangle.right() + 1, label.rectangle.left()) << label.text.toStdString();
            if (index == 1) {
                // The second label sets the step, and every later label must sit at a multiple of
                // it: with step 5, labels stand at slots 0, 5, 10 and so on.
                step = slot;
            }
            EXPECT_EQ(slot, step * static_cast<int>(index)) << label.text.toStdString();
        }
    }
    return step;
}

TEST(PagedBarChart, PointLabelsOfEveryLengthStayApart)
{
    // Pages near these points, and the widest step their labels need on a chart as wide as the
    // window makes it. No label touches another, nor one of the value labels.
    const std::pair<std::uint32_t, int> pages[] = {{0, 2}, {27600, 5}, {25730000, 5}, {4294967200u, 5}};
    // The expected widest steps are checked only at this width. The narrower charts are checked
    // only for spacing and overlap.
    constexpr int windowsWidth = 1050;
    for (const int width : {windowsWidth, 800, 600}) {
        PagedBarChart chart;
        chart.resize(width, 400);
        chart.SetFixedVerticalMaximum(100);
        for (const auto& [first, widestStep] : pages) {
            SCOPED_TRACE(testing::Message() << width << " pixels, point " << first);
            std::vector<QString> texts;
            // 4294967200 + 50 is 4294967250, which is below 2^32, so the loop's unsigned bound
            // does not wrap.
            for (std::uint32_t bar = first; bar < first + PagedBarChart::pointsPerPage; ++bar) {
                texts.push_back(QString::number(bar));
            }
            const int step = LabelStep(chart, first, texts);
            // Every point label is checked against every value label, so a long label at the start
            // of the page reaching under the value labels would fail.
            for (const auto& pointLabel : chart.HorizontalAxisLabels(first, PagedBarChart::pointsPerPage)) {
                for (const auto& valueLabel : chart.VerticalAxisLabels()) {
                    EXPECT_FALSE(pointLabel.rectangle.intersects(valueLabel.rectangle)) << valueLabel.text.toStdString();
                }
            }
            if (width == windowsWidth) {
                EXPECT_LE(step, widestStep);
            }
        }
    }
}

// Histogram bars carry their own x values. With a least step of 2, the two-digit x values from 18
// to 67 fit at every second bar of a 1050-pixel chart, while the ten-digit values from 1000000000
// need a wider step. 1000000000 + 50 still fits an int32.
TEST(PagedBarChart, HistogramLabelsEverySecondBarWhereTheyFit)
{
    for (const std::int32_t start : {18, 1000000000}) {
        PagedBarChart chart;
        chart.resize(1050, 400);
        chart.SetLeastLabelStep(2);
        std::vector<QString> texts;
        for (std::int32_t x = start; x < start + PagedBarChart::pointsPerPage; ++x) {
            chart.AppendBar(x, 7, blue);
            texts.push_back(QString::number(x));
        }
        SCOPED_TRACE(start);
        const int step = LabelStep(chart, 0, texts);
        if (start < 100) {
            EXPECT_EQ(step, 2);
        } else {
            EXPECT_GT(step, 2);
        }
    }
}

// The value labels of the shown page: from 0 upwards at one step, a multiple of the least step,
// apart from each other and left of the axis; the step.
std::int64_t ValueLabelStep(const PagedBarChart& chart, std::int64_t leastStep)
{
    const auto labels = chart.VerticalAxisLabels();
    EXPECT_FALSE(labels.empty());
    // The plot's left edge is taken as one bar width left of the first column. Every label must
    // start inside the widget and end left of that edge.
    const int plotLeft = chart.BarColumn(0).left() - chart.BarWidth();
    std::int64_t step = 0;
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const auto& label = labels[index];
        // Label texts are plain integers, parsed back to check their spacing.
        const std::int64_t value = label.text.toLongLong();
        EXPECT_GE(label.rectangle.left(), 0) << value;
        EXPECT_LT(label.rectangle.right(), plotLeft) << value;
        if (index == 0) {
            EXPECT_EQ(value, 0);
            continue;
        }
        if (index == 1) {
            // The second label's value is the step, and it must be a multiple of leastStep, for
            // example 10 for a histogram's counts.
            step = value;
            EXPECT_EQ(step % leastStep, 0);
        }
        EXPECT_EQ(value, step * static_cast<std::int64_t>(index));
        // Labels climb upwards, so each one must end above the previous label's top row, with no
        // row shared.
        EXPECT_LT(label.rectangle.bottom(), labels[index - 1].rectangle.top()) << value;
    }
    return step;
}

// Only the cases with a least step of 1 use a fixed maximum. The others scale to the single bar's
// value, so a largest value of 60 with least step 10 must give labels at a step of 10.
TEST(PagedBarChart, ValueLabelsStandApartAtMultiplesOfTheLeastStep)
{
    struct Case {
        std::int32_t largest;
        std::int64_t leastStep;
        std::int64_t expectedStep; // 0: any step that keeps them apart
    };
    // A histogram's counts labelled every 10 where they fit; the pulse chart's fixed maxima.
    const Case cases[] = {{60, 10, 10}, {137, 10, 0}, {2000000000, 10, 0}, {100, 1, 10}, {1000, 1, 100}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.largest);
        PagedBarChart chart;
        chart.resize(1050, 400);
        chart.SetLeastValueLabelStep(each.leastStep);
        if (each.leastStep == 1) {
            chart.SetFixedVerticalMaximum(each.largest);
        }
        // A single bar at x 5 whose value is the case's largest.
        chart.AppendBar(5, each.largest, blue);
        const std::int64_t step = ValueLabelStep(chart, each.leastStep);
        if (each.expectedStep != 0) {
            EXPECT_EQ(step, each.expectedStep);
        }
        // The top label never exceeds the largest value, so the labels never promise more than the
        // scale shows.
        EXPECT_LE(chart.VerticalAxisLabels().back().text.toLongLong(), each.largest);
    }
}

// A 6-pixel arrow bar: its shaft keeps the blue fill and the dark grey outline, and its head,
// starting at the bar's top, spans wider than the shaft.
TEST(PagedBarChart, ArrowBarsKeepTheirColourAndOutline)
{
    PagedBarChart chart;
    chart.resize(800, 400);
    chart.SetArrowBars(true);
    chart.SetBarWidth(6);
    chart.AppendBar(50, blue);
    const QImage image = chart.grab().toImage();
    const QRect bar = chart.BarRectangle(0, 50);
    EXPECT_EQ(image.pixelColor(bar.center()), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(bar.left(), bar.bottom() - 2), QColor(64, 64, 64));
    // The head is wider than the bar: its lower edge and its inside reach past the bar.
    EXPECT_EQ(image.pixelColor(bar.left() - 2, bar.top() + bar.width()), QColor(64, 64, 64));
    EXPECT_EQ(image.pixelColor(bar.left() - 1, bar.top() + bar.width() - 1), QColor(0, 0, 255));
}

} // namespace
