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
constexpr int markHeight = 16;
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

int PagedBarChart::PlotTop() const
{
    return 2 * fontMetrics().height() + markHeight + 8;
}

int PagedBarChart::PlotHeight() const
{
    const int lineHeight = fontMetrics().height();
    const int bottomMargin = lineHeight / 2 + axisLabelGap + lineHeight + axisLabelGap;
    return std::max(height() - PlotTop() - bottomMargin, 1);
}

std::vector<PagedBarChart::ValueLabel> PagedBarChart::ValueLabels() const
{
    const double maximum = ShownMaximum();
    const double pixelsPerUnit = PlotHeight() / maximum;
    const double leastApart = valueLabelSpacing * fontMetrics().height() / pixelsPerUnit;
    const std::int64_t step = ValueLabelStep(leastValueLabelStep, maximum, leastApart);
    const int bottom = PlotTop() + PlotHeight() - 1;
    std::vector<ValueLabel> labels;
    for (std::int64_t value = 0; value <= maximum; value += step) {
        labels.push_back({QString::number(value), bottom - static_cast<int>(value * pixelsPerUnit + 0.5)});
    }
    return labels;
}

int PagedBarChart::LeftMargin() const
{
    int widest = 0;
    for (const ValueLabel& label : ValueLabels()) {
        widest = std::max(widest, fontMetrics().horizontalAdvance(label.text));
    }
    return std::max(leastLeftMargin, widest + 2 * valueLabelGap);
}

QRect PagedBarChart::PlotArea() const
{
    const int left = LeftMargin();
    return QRect(left, PlotTop(), std::max(width() - left - rightMargin, pointsPerPage), PlotHeight());
}

std::vector<PagedBarChart::AxisLabel> PagedBarChart::VerticalAxisLabels() const
{
    const QFontMetrics metrics = fontMetrics();
    const int right = LeftMargin() - valueLabelGap;
    std::vector<AxisLabel> labels;
    for (const ValueLabel& label : ValueLabels()) {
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

int PagedBarChart::BarCentre(int slot) const
{
    const QRect plot = PlotArea();
    return plot.left() + static_cast<int>(static_cast<double>(plot.width()) / pointsPerPage * (slot + 0.5));
}

int PagedBarChart::BarsOnPage() const
{
    const std::uint32_t first = FirstBarOfPage();
    return first < BarCount() ? static_cast<int>(std::min<std::uint32_t>(BarCount() - first, pointsPerPage)) : 0;
}

QRect PagedBarChart::BarRectangle(int slot, std::int32_t value) const
{
    const QRect plot = PlotArea();
    const double slotWidth = static_cast<double>(plot.width()) / pointsPerPage;
    const int widthOfBar = std::max(1, std::min(barWidth, static_cast<int>(slotWidth)));
    const double fraction = std::clamp(static_cast<double>(value) / ShownMaximum(), 0.0, 1.0);
    const int barHeight = static_cast<int>(fraction * plot.height() + 0.5);
    return QRect(BarCentre(slot) - widthOfBar / 2, plot.bottom() + 1 - barHeight, widthOfBar, barHeight);
}

QRect PagedBarChart::BarColumn(int slot) const
{
    const QRect plot = PlotArea();
    const QRect bar = BarRectangle(slot, 0);
    return QRect(bar.left(), plot.top(), bar.width(), plot.height());
}

std::optional<std::uint32_t> PagedBarChart::BarAt(const QPoint& position) const
{
    const int bars = BarsOnPage();
    for (int slot = 0; slot < bars; ++slot) {
        if (BarColumn(slot).contains(position)) {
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
    const QFontMetrics metrics = fontMetrics();
    std::vector<QString> texts;
    int widest = 0;
    for (int slot = 0; slot < count; ++slot) {
        texts.push_back(LabelText(first + static_cast<std::uint32_t>(slot)));
        widest = std::max(widest, metrics.horizontalAdvance(texts.back()));
    }
    const double slotWidth = static_cast<double>(PlotArea().width()) / pointsPerPage;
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
    const int top = PlotArea().bottom() + 1 + metrics.height() / 2 + axisLabelGap;
    for (int slot = 0; slot < count; slot += step) {
        const int width = metrics.horizontalAdvance(texts[static_cast<std::size_t>(slot)]);
        labels.push_back({texts[static_cast<std::size_t>(slot)],
                          QRect(BarCentre(slot) - width / 2, top, width, metrics.height())});
    }
    return labels;
}
