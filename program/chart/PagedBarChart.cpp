#include "program/chart/PagedBarChart.h"

#include "program/chart/ColourConversion.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int leastLeftMargin = 50;
// Room between a value label and the axis, a tick mark's length within it.
constexpr int valueLabelGap = 6;
constexpr int tickLength = 3;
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
const QColor barOutline(64, 64, 64);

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

PagedBarChart::PagedBarChart(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
}

void PagedBarChart::SetTitle(const QString& text)
{
    title = text;
}

void PagedBarChart::SetTopAxisTitle(const QString& text)
{
    topAxisTitle = text;
}

void PagedBarChart::SetBarWidth(int pixels)
{
    barWidth = pixels;
}

void PagedBarChart::SetLeastLabelStep(int bars)
{
    leastLabelStep = bars;
}

void PagedBarChart::SetLeastValueLabelStep(std::int64_t step)
{
    leastValueLabelStep = std::max<std::int64_t>(step, 1);
}

void PagedBarChart::SetArrowBars(bool arrows)
{
    arrowBars = arrows;
}

void PagedBarChart::SetFixedVerticalMaximum(double maximum)
{
    fixedMaximum = maximum;
    update();
}

void PagedBarChart::SetAutomaticVerticalMaximum()
{
    fixedMaximum.reset();
    update();
}

void PagedBarChart::ReserveBars(std::uint32_t count)
{
    values.reserve(count);
}

void PagedBarChart::GiveEachBarItsColour()
{
    colours.assign(values.size(), sharedColour);
}

void PagedBarChart::AppendColour(TColor colour)
{
    if (colours.empty()) {
        GiveEachBarItsColour();
    }
    colours.push_back(colour);
}

void PagedBarChart::SetBarColour(std::uint32_t bar, TColor colour)
{
    if (colours.empty()) {
        if (colour == sharedColour) {
            return;
        }
        GiveEachBarItsColour();
    }
    colours[bar] = colour;
}

void PagedBarChart::AppendBar(std::int32_t x, std::int32_t value, TColor colour)
{
    xValues.resize(values.size(), 0);
    xValues.push_back(x);
    AppendBar(value, colour);
}

void PagedBarChart::Clear()
{
    values.clear();
    colours.clear();
    xValues.clear();
    page = 1;
    update();
}

std::int64_t PagedBarChart::XValue(std::uint32_t bar) const
{
    return bar < xValues.size() ? xValues[bar] : std::int64_t{bar};
}

int PagedBarChart::PageCount() const
{
    const std::size_t pages = (values.size() + pointsPerPage - 1) / pointsPerPage;
    return static_cast<int>(std::max<std::size_t>(pages, 1));
}

void PagedBarChart::SetPage(int requested)
{
    const int held = std::clamp(requested, 1, PageCount());
    if (held == page) {
        return;
    }
    page = held;
    update();
    emit pageChanged(page);
}

std::uint32_t PagedBarChart::FirstBarOfPage() const
{
    return static_cast<std::uint32_t>(page - 1) * pointsPerPage;
}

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

void PagedBarChart::mousePressEvent(QMouseEvent* event)
{
    if (const auto bar = BarAt(event->position().toPoint())) {
        emit barClicked(*bar, event->button());
    }
    QWidget::mousePressEvent(event);
}

// A bar with a thin dark outline, so that pale colours stand out from the background; an arrow
// bar ends in a head twice its width.
void PagedBarChart::DrawBar(QPainter& painter, const QRect& rectangle, TColor colour) const
{
    if (rectangle.isEmpty()) {
        return;
    }
    painter.setPen(barOutline);
    painter.setBrush(ToQColor(colour));
    if (!arrowBars) {
        painter.drawRect(rectangle.adjusted(0, 0, -1, -1));
        return;
    }
    const int head = std::min(rectangle.width(), rectangle.height());
    const int neck = rectangle.top() + head;
    const int halfWidth = rectangle.width() / 2;
    const QPoint outline[] = {{rectangle.left(), rectangle.bottom()},
                              {rectangle.left(), neck},
                              {rectangle.left() - halfWidth, neck},
                              {rectangle.center().x(), rectangle.top()},
                              {rectangle.right() + halfWidth, neck},
                              {rectangle.right(), neck},
                              {rectangle.right(), rectangle.bottom()}};
    painter.drawPolygon(outline, static_cast<int>(std::size(outline)));
}

void PagedBarChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect plot = PlotArea();
    const int lineHeight = fontMetrics().height();

    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 2, width(), lineHeight), Qt::AlignHCenter, title);
    painter.drawText(QRect(0, 2 + lineHeight, width(), lineHeight), Qt::AlignHCenter, topAxisTitle);
    painter.drawText(QRect(0, 2, width() - rightMargin, lineHeight), Qt::AlignRight,
                     QStringLiteral("Page %1 of %2").arg(page).arg(PageCount()));

    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (const AxisLabel& label : VerticalAxisLabels()) {
        const int y = label.rectangle.center().y();
        painter.drawLine(plot.left() - tickLength, y, plot.left(), y);
        painter.drawText(label.rectangle, Qt::AlignRight | Qt::TextDontClip, label.text);
    }

    const std::uint32_t first = FirstBarOfPage();
    const int bars = BarsOnPage();
    // The bars first, then their marks, so that no bar covers a neighbour's mark.
    for (int slot = 0; slot < bars; ++slot) {
        const std::uint32_t bar = first + static_cast<std::uint32_t>(slot);
        DrawBar(painter, BarRectangle(slot, values[bar]), BarColour(bar));
    }
    painter.setPen(Qt::black);
    const int markWidth = static_cast<int>(static_cast<double>(plot.width()) / pointsPerPage) + 20;
    for (int slot = 0; slot < bars; ++slot) {
        const std::uint32_t bar = first + static_cast<std::uint32_t>(slot);
        const int top = BarRectangle(slot, values[bar]).top();
        painter.drawText(QRect(BarCentre(slot) - markWidth / 2, top - lineHeight - 1, markWidth, lineHeight),
                         Qt::AlignHCenter, QString::number(values[bar]));
    }
    for (const AxisLabel& label : HorizontalAxisLabels(first, bars)) {
        painter.drawText(label.rectangle, Qt::AlignHCenter | Qt::TextDontClip, label.text);
    }
}
