// Where the chart puts its plot, its bars and its labels.
#include "program/chart/PagedBarChart.h"

#include <algorithm>

namespace {

constexpr int leastLeftMargin = 50;
// Room between a value label and the axis.
constexpr int valueLabelGap = 6;
constexpr int rightMargin = 12;
// Room below the axis: the lower half of the value label 0, then the horizontal axis labels.
constexpr int axisLabelGap = 2;
// Rows between the two title lines and the highest value mark.
constexpr int titleGap = 9;
// Every one of them divides a page, so the same points carry labels on every page.
constexpr int labelSteps[] = {1, 2, 5, 10, 25, 50};
// The value labels' steps within each power of ten.
constexpr int valueStepFactors[] = {1, 2, 5};
// Value labels lie at least this many line heights apart.
constexpr double valueLabelSpacing = 2.0;

// The first step of the value labels that keeps them the spacing (in values) apart, or that
// passes the maximum.
std::int64_t ValueLabelStep(std::int64_t least, double maximum, double spacing)
{
    for (std::int64_t power = least;; power *= 10) {
        for (const int factor : valueStepFactors) {
            const std::int64_t step = power * factor;
            if (step >= spacing || step > maximum) {
                return step;
            }
        }
    }
}

} // namespace

// The two title lines and the gap below them, which no mark reaches into.
int PagedBarChart::TitleBand() const
{
    return 2 * fontMetrics().height() + titleGap;
}

int PagedBarChart::BottomMargin() const
{
    const int lineHeight = fontMetrics().height();
    return lineHeight / 2 + axisLabelGap + lineHeight + axisLabelGap;
}

// Room for the widest value label: as many of the widest digit as the maximum has digits. Unlike
// the labels, it does not depend on the plot's height, which the marks' room above the plot sets.
int PagedBarChart::LeftMargin(double maximum) const
{
    const QFontMetrics metrics = fontMetrics();
    int widestDigit = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        widestDigit = std::max(widestDigit, metrics.horizontalAdvance(QLatin1Char(digit)));
    }
    const auto digits = static_cast<int>(QString::number(maximum, 'f', 0).size());
    return std::max(leastLeftMargin, digits * widestDigit + 2 * valueLabelGap);
}

PagedBarChart::Frame PagedBarChart::PageFrame() const
{
    const double maximum = ShownMaximum();
    const int left = LeftMargin(maximum);
    const int plotWidth = std::max(width() - left - rightMargin, pointsPerPage);
    std::vector<QString> texts;
    const std::uint32_t first = FirstBarOfPage();
    for (int slot = 0; slot < BarsOnPage(); ++slot) {
        texts.push_back(QString::number(values[first + static_cast<std::uint32_t>(slot)]));
    }
    ValueMarkLayout marks(fontMetrics(), std::move(texts), static_cast<double>(plotWidth) / pointsPerPage);
    const int top = TitleBand() + marks.Room();
    const int plotHeight = std::max(height() - top - BottomMargin(), 1);
    return {QRect(left, top, plotWidth, plotHeight), maximum, std::move(marks)};
}

std::vector<PagedBarChart::ValueLabel> PagedBarChart::ValueLabels(const Frame& frame) const
{
    const double pixelsPerUnit = frame.plot.height() / frame.maximum;
    const double leastApart = valueLabelSpacing * fontMetrics().height() / pixelsPerUnit;
    const std::int64_t step = ValueLabelStep(leastValueLabelStep, frame.maximum, leastApart);
    const int bottom = frame.plot.bottom();
    std::vector<ValueLabel> labels;
    for (std::int64_t value = 0; value <= frame.maximum; value += step) {
        labels.push_back({QString::number(value), bottom - static_cast<int>(value * pixelsPerUnit + 0.5)});
    }
    return labels;
}

std::vector<PagedBarChart::AxisLabel> PagedBarChart::VerticalAxisLabels() const
{
    return VerticalAxisLabels(PageFrame());
}

std::vector<PagedBarChart::AxisLabel> PagedBarChart::VerticalAxisLabels(const Frame& frame) const
{
    const QFontMetrics metrics = fontMetrics();
    const int right = frame.plot.left() - valueLabelGap;
    std::vector<AxisLabel> labels;
    for (const ValueLabel& label : ValueLabels(frame)) {
        const int width = metrics.horizontalAdvance(label.text);
        labels.push_back({label.text, QRect(right - width, label.y - metrics.height() / 2, width, metrics.height())});
    }
    return labels;
}

double PagedBarChart::ShownMaximum() const
{
    if (fixedMaximum) {
        return *fixedMaximum;
    }
    const std::uint32_t first = FirstBarOfPage();
    const std::uint32_t end = std::min<std::uint32_t>(first + pointsPerPage, BarCount());
    std::int32_t largest = 0;
    for (std::uint32_t bar = first; bar < end; ++bar) {
        largest = std::max(largest, values[bar]);
    }
    return largest > 0 ? largest : 1;
}

int PagedBarChart::BarCentre(const Frame& frame, int slot) const
{
    const QRect& plot = frame.plot;
    return plot.left() + static_cast<int>(static_cast<double>(plot.width()) / pointsPerPage * (slot + 0.5));
}

int PagedBarChart::BarsOnPage() const
{
    const std::uint32_t first = FirstBarOfPage();
    return first < BarCount() ? static_cast<int>(std::min<std::uint32_t>(BarCount() - first, pointsPerPage)) : 0;
}

QRect PagedBarChart::BarRectangle(int slot, std::int32_t value) const
{
    return BarRectangle(PageFrame(), slot, value);
}

QRect PagedBarChart::BarRectangle(const Frame& frame, int slot, std::int32_t value) const
{
    const QRect& plot = frame.plot;
    const double slotWidth = static_cast<double>(plot.width()) / pointsPerPage;
    const int widthOfBar = std::max(1, std::min(barWidth, static_cast<int>(slotWidth)));
    const double fraction = std::clamp(static_cast<double>(value) / frame.maximum, 0.0, 1.0);
    const int barHeight = static_cast<int>(fraction * plot.height() + 0.5);
    return QRect(BarCentre(frame, slot) - widthOfBar / 2, plot.bottom() + 1 - barHeight, widthOfBar, barHeight);
}

QRect PagedBarChart::BarColumn(int slot) const
{
    return BarColumn(PageFrame(), slot);
}

QRect PagedBarChart::BarColumn(const Frame& frame, int slot) const
{
    const QRect bar = BarRectangle(frame, slot, 0);
    return QRect(bar.left(), frame.plot.top(), bar.width(), frame.plot.height());
}

std::optional<std::uint32_t> PagedBarChart::BarAt(const QPoint& position) const
{
    const Frame frame = PageFrame();
    const int bars = BarsOnPage();
    for (int slot = 0; slot < bars; ++slot) {
        if (BarColumn(frame, slot).contains(position)) {
            return FirstBarOfPage() + static_cast<std::uint32_t>(slot);
        }
    }
    return std::nullopt;
}

QString PagedBarChart::LabelText(std::uint32_t bar) const
{
    return bar < xValues.size() ? QString::number(xValues[bar]) : QString::number(bar);
}

std::vector<PagedBarChart::AxisLabel> PagedBarChart::HorizontalAxisLabels(std::uint32_t first, int count) const
{
    return HorizontalAxisLabels(PageFrame(), first, count);
}

std::vector<PagedBarChart::AxisLabel> PagedBarChart::HorizontalAxisLabels(const Frame& frame, std::uint32_t first,
                                                                          int count) const
{
    const QFontMetrics metrics = fontMetrics();
    std::vector<QString> texts;
    int widest = 0;
    for (int slot = 0; slot < count; ++slot) {
        texts.push_back(LabelText(first + static_cast<std::uint32_t>(slot)));
        widest = std::max(widest, metrics.horizontalAdvance(texts.back()));
    }
    const double slotWidth = static_cast<double>(frame.plot.width()) / pointsPerPage;
    const int room = widest + metrics.horizontalAdvance(QLatin1Char('0'));
    int step = pointsPerPage;
    for (const int candidate : labelSteps) {
        // Neighbouring centres may lie a pixel closer than the steps' width because of rounding.
        if (candidate >= leastLabelStep && candidate * slotWidth - 1 >= room) {
            step = candidate;
            break;
        }
    }
    std::vector<AxisLabel> labels;
    // Below the value label 0, which is centred on the axis.
    const int top = frame.plot.bottom() + 1 + metrics.height() / 2 + axisLabelGap;
    for (int slot = 0; slot < count; slot += step) {
        const int width = metrics.horizontalAdvance(texts[static_cast<std::size_t>(slot)]);
        labels.push_back({texts[static_cast<std::size_t>(slot)],
                          QRect(BarCentre(frame, slot) - width / 2, top, width, metrics.height())});
    }
    return labels;
}

std::vector<ValueMark> PagedBarChart::ValueMarks() const
{
    return ValueMarks(PageFrame());
}

std::vector<ValueMark> PagedBarChart::ValueMarks(const Frame& frame) const
{
    const std::uint32_t first = FirstBarOfPage();
    std::vector<int> centres;
    std::vector<QRect> outlines;
    for (int slot = 0; slot < BarsOnPage(); ++slot) {
        centres.push_back(BarCentre(frame, slot));
        outlines.push_back(BarOutline(BarRectangle(frame, slot, values[first + static_cast<std::uint32_t>(slot)])));
    }
    return frame.marks.Place(centres, outlines);
}

QRect PagedBarChart::BarOutline(const QRect& rectangle) const
{
    const int halfWidth = rectangle.width() / 2;
    return arrowBars ? rectangle.adjusted(-halfWidth, 0, halfWidth, 0) : rectangle;
}
