/*
 * Builds the paged bar chart widget: it keeps the bars' values, their colours and optional x
 * values, tracks the shown page, answers clicks and paints that page. Colours stay as one
 * sharedColour until a bar gets a different one; from then on colours holds one entry per bar, in
 * step with values. xValues may be shorter than values, and a bar without an entry is labelled by
 * its own number. Only the vertical maximum setters, Clear and SetPage repaint; the other setters
 * wait for the next paint.
 */
#include "program/chart/PagedBarChart.h"

#include "program/chart/ColourConversion.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// A tick mark's length, within the room between a value label and the axis.
constexpr int tickLength = 3;
const QColor barOutline(64, 64, 64);

} // namespace

PagedBarChart::PagedBarChart(QWidget* parent) : QWidget(parent)
{
    // Qt fills the background from the palette's Window colour before paintEvent, so the chart is
    // drawn on white.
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
    // Held at 1 or more because the label step search multiplies it by 10 until it is large
    // enough; a step of 0 would never grow.
    leastValueLabelStep = std::max<std::int64_t>(step, 1);
}

void PagedBarChart::SetArrowBars(bool arrows)
{
    arrowBars = arrows;
}

void PagedBarChart::SetFixedVerticalMaximum(double maximum)
{
    fixedMaximum = maximum;
    // A new maximum rescales every bar, so the page is repainted.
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
    // Switches from the shared colour to per-bar colours without changing any bar: with 3 red
    // bars, colours becomes red, red, red.
    colours.assign(values.size(), sharedColour);
}

void PagedBarChart::AppendColour(TColor colour)
{
    // The new colour is pushed before AppendBar pushes its value, so it lands at the index the
    // value will take.
    if (colours.empty()) {
        GiveEachBarItsColour();
    }
    colours.push_back(colour);
}

void PagedBarChart::SetBarColour(std::uint32_t bar, TColor colour)
{
    if (colours.empty()) {
        // Setting the colour every bar already shares takes no per-bar room.
        if (colour == sharedColour) {
            return;
        }
        GiveEachBarItsColour();
    }
    // bar must be below BarCount(); the index is not checked.
    colours[bar] = colour;
}

void PagedBarChart::AppendBar(std::int32_t x, std::int32_t value, TColor colour)
{
    // Pads with zeros up to the current bar count, so the new x lands at its value's index; bars
    // appended earlier without an x get 0, not their number.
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
    // Rounds up: 120 bars give (120 + 49) / 50 = 3 pages, and no bars give 0, held at 1.
    const std::size_t pages = (values.size() + pointsPerPage - 1) / pointsPerPage;
    return static_cast<int>(std::max<std::size_t>(pages, 1));
}

void PagedBarChart::SetPage(int requested)
{
    // PageCount() is at least 1, so the clamp range is never empty.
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
    // Page 3 starts at bar 100.
    return static_cast<std::uint32_t>(page - 1) * pointsPerPage;
}

void PagedBarChart::mousePressEvent(QMouseEvent* event)
{
    if (const auto bar = BarAt(event->position().toPoint())) {
        emit barClicked(*bar, event->button());
    }
    // The event still goes to QWidget, whether or not a bar was hit.
    QWidget::mousePressEvent(event);
}

// A bar with a thin dark outline, so that pale colours stand out from the background; an arrow
// bar ends in a head twice its width.
void PagedBarChart::DrawBar(QPainter& painter, const QRect& rectangle, TColor colour) const
{
    // A bar of value 0 or below has height 0 and draws nothing.
    if (rectangle.isEmpty()) {
        return;
    }
    painter.setPen(barOutline);
    painter.setBrush(ToQColor(colour));
    if (!arrowBars) {
        // A 1-pixel pen draws one pixel beyond the rectangle's right and bottom, so shrinking it
        // keeps the outline within the bar.
        painter.drawRect(rectangle.adjusted(0, 0, -1, -1));
        return;
    }
    const QRect outline = BarOutline(rectangle);
    // The arrow head is as tall as the bar is wide, unless the bar is shorter: a bar 9 wide and 40
    // high, with its top at 100, has its neck at 109.
    const int neck = rectangle.top() + std::min(rectangle.width(), rectangle.height());
    // Up the left side of the shaft, out to the head's left edge, to the tip at the top centre,
    // and back down the right side.
    const QPoint corners[] = {{rectangle.left(), rectangle.bottom()},
                              {rectangle.left(), neck},
                              {outline.left(), neck},
                              {rectangle.center().x(), rectangle.top()},
                              {outline.right(), neck},
                              {rectangle.right(), neck},
                              {rectangle.right(), rectangle.bottom()}};
    painter.drawPolygon(corners, static_cast<int>(std::size(corners)));
}

// An upright mark is drawn turned about its rectangle's centre, so that it fills the rectangle.
void PagedBarChart::DrawMark(QPainter& painter, const ValueMark& mark) const
{
    if (!mark.upright) {
        painter.drawText(mark.rectangle, Qt::AlignCenter, mark.text);
        return;
    }
    const QRectF rectangle(mark.rectangle);
    painter.save();
    // After turning by -90 degrees, x runs up the widget, so the text box swaps width and height:
    // a mark 12 wide and 40 high gets a box 40 wide and 12 high, centred on the origin.
    painter.translate(rectangle.center());
    painter.rotate(-90);
    painter.drawText(QRectF(-rectangle.height() / 2, -rectangle.width() / 2, rectangle.height(), rectangle.width()),
                     Qt::AlignCenter, mark.text);
    // Restored so that later marks and labels are drawn unturned.
    painter.restore();
}

void PagedBarChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Worked out once so that bars, marks and labels share one plot and scale.
    const Frame frame = PageFrame();
    const QRect& plot = frame.plot;
    const int lineHeight = fontMetrics().height();

    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 2, width(), lineHeight), Qt::AlignHCenter, title);
    painter.drawText(QRect(0, 2 + lineHeight, width(), lineHeight), Qt::AlignHCenter, topAxisTitle);
    painter.drawText(QRect(0, 2, plot.right() + 1, lineHeight), Qt::AlignRight,
                     QStringLiteral("Page %1 of %2").arg(page).arg(PageCount()));

    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (const AxisLabel& label : VerticalAxisLabels(frame)) {
        const int y = label.rectangle.center().y();
        painter.drawLine(plot.left() - tickLength, y, plot.left(), y);
        painter.drawText(label.rectangle, Qt::AlignRight | Qt::TextDontClip, label.text);
    }

    const std::uint32_t first = FirstBarOfPage();
    const int bars = BarsOnPage();
    // The bars first, then their marks, so that no bar covers a neighbour's mark.
    for (int slot = 0; slot < bars; ++slot) {
        const std::uint32_t bar = first + static_cast<std::uint32_t>(slot);
        // The bars from BarsOnPage() all exist, so values[bar] is in range.
        DrawBar(painter, BarRectangle(frame, slot, values[bar]), BarColour(bar));
    }
    // DrawBar leaves the outline pen set, so the marks need black again.
    painter.setPen(Qt::black);
    for (const ValueMark& mark : ValueMarks(frame)) {
        DrawMark(painter, mark);
    }
    for (const AxisLabel& label : HorizontalAxisLabels(frame, first, bars)) {
        painter.drawText(label.rectangle, Qt::AlignHCenter | Qt::TextDontClip, label.text);
    }
}
