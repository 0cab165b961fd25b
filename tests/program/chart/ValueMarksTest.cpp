// The value marks as the charts draw them: every mark whole, over its own bar, clear of the other
// marks and of the axes' labels, on pages of long and short values at the charts' real sizes.
#include "program/chart/PagedBarChart.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr TColor yellow = 0x00FFFF;
constexpr TColor blue = 0xFF0000;
// The fixed maximum the pulse pages are drawn against, so long values there rise far above it and
// are cut at the top.
constexpr int pulseMaximum = 100;
constexpr std::int32_t int32Largest = 2147483647;
// Written as -2147483647 - 1 because 2147483648 is not an int literal, so negating it would not
// give an int32 constant.
constexpr std::int32_t int32Least = -2147483647 - 1;
// Histogram bars get x values from 10 upwards, so their point labels read 10, 11 and so on.
constexpr std::int32_t firstHistogramX = 10;

// One page of bar values. histogram chooses how Fill sets the chart up and which point labels are
// expected.
struct Page {
    const char* name;
    bool histogram;
    std::vector<std::int32_t> values;
};

// A page of 50 bars of one value, with the given bars set apart.
std::vector<std::int32_t> Bars(std::int32_t value, const std::vector<std::pair<int, std::int32_t>>& others = {})
{
    std::vector<std::int32_t> bars(PagedBarChart::pointsPerPage, value);
    // Each pair overwrites the bar at that slot, which must be below 50.
    for (const auto& [slot, other] : others) {
        bars[static_cast<std::size_t>(slot)] = other;
    }
    return bars;
}

// Even slots take the first value and odd slots the second, so long values stand next to each
// other, for example the least and the largest int32 side by side.
std::vector<std::int32_t> Alternating(std::int32_t even, std::int32_t odd)
{
    std::vector<std::int32_t> bars;
    for (int slot = 0; slot < PagedBarChart::pointsPerPage; ++slot) {
        bars.push_back(slot % 2 == 0 ? even : odd);
    }
    return bars;
}

// The values are first, first + step and so on. Rising(1000, 37) gives 1000 to 2813, all of four
// digits. Rising(100000, 99991, 13) gives 13 bars ending at 1299892.
std::vector<std::int32_t> Rising(std::int32_t first, std::int32_t step, int count = PagedBarChart::pointsPerPage)
{
    std::vector<std::int32_t> bars;
    for (int slot = 0; slot < count; ++slot) {
        bars.push_back(first + step * slot);
    }
    return bars;
}

// Pages range from short values to the int32 extremes. They include single long values at
// different slots, a partly filled page and two histograms, one of them led by a four-digit count
// among smaller ones.
const Page pages[] = {
    {"short values", false, Bars(27)},
    {"999999 alone", false, Bars(27, {{7, 999999}})},
    {"1000000 alone", false, Bars(27, {{8, 1000000}})},
    {"12345678 alone", false, Bars(27, {{9, 12345678}})},
    {"123456789 alone", false, Bars(27, {{10, 123456789}})},
    {"the largest first and last", false, Bars(27, {{0, int32Largest}, {49, int32Largest}})},
    {"long values side by side", false, Alternating(int32Largest, 1000000000)},
    {"long values beside short ones", false, Alternating(123456789, 27)},
    {"the least and the largest", false, Alternating(int32Least, int32Largest)},
    {"four-digit neighbours", false, Rising(1000, 37)},
    {"a page not full", false, Rising(100000, 99991, 13)},
    {"histogram with 1408 first", true,
     {1408, 0, 23456, 12000, 33333, 10500, 2000, 0, 5, 12, 19, 26, 33, 40, 47, 4, 11, 18, 25, 32, 39, 46, 3, 10, 17,
      24, 31, 38, 45, 2, 9, 16, 23, 30, 37, 44, 1, 8, 15, 22, 29, 36, 43, 50, 7, 14, 21, 28, 35, 42}},
    {"histogram of five-digit counts", true, Rising(10000, 1789)},
};

// pulses and histogram are the sizes the two charts are laid out at. window marks the sizes the
// window itself uses, where marks must also sit within three pixels of their bars.
struct ChartSize {
    const char* name;
    QSize pulses;
    QSize histogram;
    bool window;
};

// As the window lays the charts out at its normal size and on a 1024 x 768 screen, and their least.
const ChartSize sizes[] = {
    {"normal", {1051, 560}, {1051, 371}, true},
    {"1024 x 768", {980, 521}, {980, 332}, true},
    {"least", {600, 300}, {600, 300}, false},
};

// Filled as the window fills them: the pulses chart at a fixed scale, shown at its second page; the
// histogram scaled to its largest count, with arrow bars and x values of its own.
void Fill(PagedBarChart& chart, const Page& page, const ChartSize& size)
{
    // The histogram path sets no maximum, so the chart scales to its largest count.
    if (page.histogram) {
        chart.resize(size.histogram);
        chart.SetArrowBars(true);
        chart.SetBarWidth(6);
        chart.SetLeastLabelStep(2);
        chart.SetLeastValueLabelStep(10);
        for (std::size_t slot = 0; slot < page.values.size(); ++slot) {
            chart.AppendBar(firstHistogramX + static_cast<std::int32_t>(slot), page.values[slot], blue);
        }
        return;
    }
    // The pulse path fills page 1 with 50 bars of 27 and appends the page's values after them, so
    // slot i of page 2 is bar 50 + i.
    chart.resize(size.pulses);
    chart.SetFixedVerticalMaximum(pulseMaximum);
    for (int bar = 0; bar < PagedBarChart::pointsPerPage; ++bar) {
        chart.AppendBar(27, yellow);
    }
    for (const std::int32_t value : page.values) {
        chart.AppendBar(value, yellow);
    }
    chart.SetPage(2);
}

// The rectangle a bar's outline takes: an arrow head is twice as wide as its bar.
QRect Outline(const PagedBarChart& chart, int slot, std::int32_t value, bool arrow)
{
    // Half the bar width is added on each side, so a 6-pixel bar gives a 12-pixel outline. The
    // height stays the bar's.
    const QRect bar = chart.BarRectangle(slot, value);
    return arrow ? bar.adjusted(-bar.width() / 2, 0, bar.width() / 2, 0) : bar;
}

void CheckMarksAreWholeAndOverTheirBars(const PagedBarChart& chart, const Page& page, bool close)
{
    const QFontMetrics metrics = chart.fontMetrics();
    // ValueMarks gives one mark per bar of the shown page, in slot order, so marks are matched to
    // values by index.
    const auto marks = chart.ValueMarks();
    ASSERT_EQ(marks.size(), page.values.size());
    for (std::size_t slot = 0; slot < marks.size(); ++slot) {
        const ValueMark& mark = marks[slot];
        SCOPED_TRACE(testing::Message() << "slot " << slot << ", mark " << mark.text.toStdString());
        EXPECT_EQ(mark.text, QString::number(page.values[slot]));
        const int index = static_cast<int>(slot);
        const QRect bar = chart.BarRectangle(index, page.values[slot]);
        EXPECT_NEAR(mark.rectangle.center().x(), chart.BarColumn(index).center().x(), 1);
        // The mark must sit strictly above the bar's top, and at the window's sizes no more than 3
        // pixels above it.
        EXPECT_LT(mark.rectangle.bottom(), bar.top());
        if (close) {
            EXPECT_LE(bar.top() - mark.rectangle.bottom(), 3);
        }
        // Below the two title lines, within the chart.
        EXPECT_GE(mark.rectangle.top(), 2 + 2 * metrics.height());
        EXPECT_TRUE(chart.rect().contains(mark.rectangle));
        // An upright mark's rectangle is rotated, so its size is transposed to measure along and
        // across the text.
        const QSize along = mark.upright ? mark.rectangle.size().transposed() : mark.rectangle.size();
        EXPECT_GE(along.width(), metrics.horizontalAdvance(mark.text));
        // Both the advance and the ink bounding width must fit, since either can be the wider one
        // for a given text.
        EXPECT_GE(along.width(), metrics.boundingRect(mark.text).width());
        EXPECT_GE(along.height(), metrics.height());
    }
}

// Each pair of marks is compared once, and then every mark is checked against every value label
// and point label.
void CheckNothingOverlaps(const PagedBarChart& chart, const std::vector<QString>& pointTexts)
{
    const auto marks = chart.ValueMarks();
    const auto valueLabels = chart.VerticalAxisLabels();
    // Point labels are asked for the shown page only, one per bar it holds.
    const auto pointLabels = chart.HorizontalAxisLabels(chart.FirstBarOfPage(), static_cast<int>(pointTexts.size()));
    for (std::size_t slot = 0; slot < marks.size(); ++slot) {
        const QRect& mark = marks[slot].rectangle;
        for (std::size_t other = slot + 1; other < marks.size(); ++other) {
            EXPECT_FALSE(mark.intersects(marks[other].rectangle)) << marks[slot].text.toStdString() << " and "
                                                                    << marks[other].text.toStdString();
        }
        for (const auto& labels : {valueLabels, pointLabels}) {
            for (const auto& label : labels) {
                EXPECT_FALSE(mark.intersects(label.rectangle))
                    << marks[slot].text.toStdString() << " over the label " << label.text.toStdString();
            }
        }
    }
    // Each point label under its own bar.
    ASSERT_FALSE(pointLabels.empty());
    for (const auto& label : pointLabels) {
        const auto at = std::find(pointTexts.begin(), pointTexts.end(), label.text);
        // Each point label must name one of the page's points and be centred, within a pixel, on
        // that point's column.
        ASSERT_NE(at, pointTexts.end()) << label.text.toStdString();
        const int slot = static_cast<int>(at - pointTexts.begin());
        EXPECT_NEAR(label.rectangle.center().x(), chart.BarColumn(slot).center().x(), 1) << label.text.toStdString();
    }
}

// The column of the vertical axis line: the first one left of the first bar that is drawn over
// the plot's whole height.
int VerticalAxisLine(const PagedBarChart& chart, const QImage& image, QRgb background)
{
    // The scan starts one pixel left of the first column and moves left. -1 means no pixel column
    // spans the plot's height without a background pixel.
    const QRect column = chart.BarColumn(0);
    for (int x = column.left() - 1; x >= 0; --x) {
        bool line = true;
        for (int y = column.top(); y <= column.bottom() && line; ++y) {
            line = image.pixel(x, y) != background;
        }
        if (line) {
            return x;
        }
    }
    return -1;
}

// In the drawn chart, every pixel in and above the plot, below the titles, that is not the
// background belongs to a bar or lies in a mark's rectangle; each mark's ink runs along its whole
// text.
void CheckDrawnMarksStayInTheirRectangles(PagedBarChart& chart, const Page& page)
{
    // Converted to RGB32 so that pixels compare as plain QRgb values against one background.
    const QImage image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The bottom-right corner is taken as the background colour.
    const QRgb background = image.pixel(chart.width() - 1, chart.height() - 1);
    const auto marks = chart.ValueMarks();
    std::vector<QRect> bars;
    for (std::size_t slot = 0; slot < page.values.size(); ++slot) {
        bars.push_back(Outline(chart, static_cast<int>(slot), page.values[slot], page.histogram));
    }
    // Rows are scanned from below the titles down to the row just above the one where a zero-value
    // bar's rectangle starts.
    const int axis = chart.BarRectangle(0, 0).top() - 1;
    const int titlesBottom = 2 + 2 * chart.fontMetrics().height();
    const int axisLine = VerticalAxisLine(chart, image, background);
    ASSERT_GE(axisLine, 0);
    int strays = 0;
    for (int y = titlesBottom; y < axis; ++y) {
        // Starting right of the axis line leaves out the axis and the value labels left of it.
        for (int x = axisLine + 1; x < chart.width(); ++x) {
            const QPoint point(x, y);
            const auto holds = [&point](const QRect& rectangle) { return rectangle.contains(point); };
            // A stray is a non-background pixel that lies in neither a bar's outline nor a mark's
            // rectangle.
            if (image.pixel(point) != background && std::none_of(bars.begin(), bars.end(), holds) &&
                std::none_of(marks.begin(), marks.end(), [&](const ValueMark& mark) { return holds(mark.rectangle); })) {
                ++strays;
            }
        }
    }
    EXPECT_EQ(strays, 0);
    // For each mark, the ink's extent is measured along the text: over rows for an upright mark,
    // over columns otherwise.
    for (const ValueMark& mark : marks) {
        int from = std::numeric_limits<int>::max();
        int to = std::numeric_limits<int>::min();
        for (int y = mark.rectangle.top(); y <= mark.rectangle.bottom(); ++y) {
            for (int x = mark.rectangle.left(); x <= mark.rectangle.right(); ++x) {
                if (image.pixel(x, y) != background) {
                    from = std::min(from, mark.upright ? y : x);
                    to = std::max(to, mark.upright ? y : x);
                }
            }
        }
        ASSERT_LE(from, to) << mark.text.toStdString();
        // The ink must span the text's tight width less one pixel, so a mark drawn cut short
        // fails.
        EXPECT_GE(to - from + 1, chart.fontMetrics().tightBoundingRect(mark.text).width() - 1)
            << mark.text.toStdString();
    }
}

// Every page at every size, each one in a freshly filled chart.
TEST(ValueMarks, EveryMarkIsWholeOverItsBarAndClearOfTheOthersAndTheLabels)
{
    for (const ChartSize& size : sizes) {
        for (const Page& page : pages) {
            SCOPED_TRACE(testing::Message() << page.name << ", " << size.name << " size");
            PagedBarChart chart;
            Fill(chart, page, size);
            std::vector<QString> pointTexts;
            for (std::size_t slot = 0; slot < page.values.size(); ++slot) {
                // Histogram points are their x values from 10 upwards. Pulse points are the bar
                // numbers on page 2, from 50 upwards.
                pointTexts.push_back(QString::number(page.histogram ? firstHistogramX + static_cast<int>(slot)
                                                                    : PagedBarChart::pointsPerPage + slot));
            }
            // The 3-pixel closeness is required only at the window's sizes.
            CheckMarksAreWholeAndOverTheirBars(chart, page, size.window);
            CheckNothingOverlaps(chart, pointTexts);
            CheckDrawnMarksStayInTheirRectangles(chart, page);
        }
    }
}

// All marks of a page share one orientation, upright only when the widest mark would not fit its
// slot lying flat. One six-digit value turns the whole page upright, and so does one count of 1408
// on a histogram page whose other counts are 5.
TEST(ValueMarks, MarksTurnUprightOnlyOnPagesWhereTheWidestDoesNotFitItsSlot)
{
    const std::pair<Page, bool> cases[] = {
        {{"two digits", false, Bars(27, {{3, 99}})}, false},
        {{"one of six digits", false, Bars(27, {{7, 999999}})}, true},
        {{"four digits", false, Rising(1000, 37)}, true},
        {{"counts of two digits", true, Rising(0, 1)}, false},
        {{"a count of four digits", true, Bars(5, {{0, 1408}})}, true},
    };
    for (const auto& [page, upright] : cases) {
        PagedBarChart chart;
        // Checked at the window's normal size.
        Fill(chart, page, sizes[0]);
        for (const ValueMark& mark : chart.ValueMarks()) {
            ASSERT_EQ(mark.upright, upright) << page.name;
        }
    }
}

} // namespace
