// A bar chart that shows its bars 50 to a page: one value and one colour per bar, and for a
// histogram an x value per bar. Appending or colouring bars repaints nothing; only the
// current page is drawn, when the widget is next painted.
#pragma once

#include "platform/LargeBlockAllocator.h"
#include "program/chart/ValueMarkLayout.h"
#include "velmarra/exports.h"

#include <QWidget>

class QPainter;

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class PagedBarChart : public QWidget {
    Q_OBJECT

public:
    static constexpr int pointsPerPage = 50;

    explicit PagedBarChart(QWidget* parent = nullptr);

    void SetTitle(const QString& text);
    void SetTopAxisTitle(const QString& text);
    void SetBarWidth(int pixels);
    int BarWidth() const { return barWidth; }
    // The horizontal axis labels every k-th bar: k is the first of the steps 1, 2, 5, 10, ... that
    // is at least this and leaves room between the widest labels of the page.
    void SetLeastLabelStep(int bars);

    // The vertical axis labels the multiples of a step: the first of this, 2 and 5 times it, 10
    // times those, ... that keeps the labels apart.
    void SetLeastValueLabelStep(std::int64_t step);
    // Bars that end in an arrow head, as the histogram's do.
    void SetArrowBars(bool arrows);

    // A vertical axis from 0 to maximum, or from 0 to the largest value of the shown page.
    void SetFixedVerticalMaximum(double maximum);
    void SetAutomaticVerticalMaximum();
    std::optional<double> FixedVerticalMaximum() const { return fixedMaximum; }

    // Takes room for that many bars at once, so that appending them moves nothing. The room is
    // never given back: clearing keeps it for the next bars, and a smaller count keeps it as it is.
    void ReserveBars(std::uint32_t count);
    std::size_t BarRoom() const { return values.capacity(); }
    // Room for the bars' own colours, taken when their colours first differ.
    std::size_t ColourRoom() const { return colours.capacity(); }

    void AppendBar(std::int32_t value, TColor colour)
    {
        if (colours.empty() && (values.empty() || colour == sharedColour)) {
            sharedColour = colour;
        } else {
            AppendColour(colour);
        }
        values.push_back(value);
    }
    void AppendBar(std::int32_t x, std::int32_t value, TColor colour);
    // Removes every bar, keeping their room, and goes back to page 1 without signalling a page
    // change.
    void Clear();

    std::uint32_t BarCount() const { return static_cast<std::uint32_t>(values.size()); }
    std::int32_t Value(std::uint32_t bar) const { return values[bar]; }
    // A histogram bar's own x value; for a chart without them, the bar's number.
    std::int64_t XValue(std::uint32_t bar) const;
    TColor BarColour(std::uint32_t bar) const { return colours.empty() ? sharedColour : colours[bar]; }
    void SetBarColour(std::uint32_t bar, TColor colour);

    // The page on which a bar is shown.
    static int PageOfBar(std::uint32_t bar) { return static_cast<int>(bar / pointsPerPage + 1); }

    int Page() const { return page; }
    int PageCount() const;
    std::uint32_t FirstBarOfPage() const;
    // Held within 1 and the page count; signals pageChanged only when the page really changes.
    void SetPage(int requested);

    // The bar whose column holds a point of the widget, if any.
    std::optional<std::uint32_t> BarAt(const QPoint& position) const;
    // Where the bar of that slot of the page is drawn (also for a slot without a bar).
    QRect BarRectangle(int slot, std::int32_t value) const;
    // The bar's width from the axis to the top of the plot: a click there selects the bar.
    QRect BarColumn(int slot) const;

    struct AxisLabel {
        QString text;
        QRect rectangle;
    };
    // The horizontal axis labels of a page whose first slot shows bar first, with count bars.
    std::vector<AxisLabel> HorizontalAxisLabels(std::uint32_t first, int count) const;
    // The vertical axis labels of the shown page, from 0 upwards.
    std::vector<AxisLabel> VerticalAxisLabels() const;
    // The value marks of the shown page's bars, as they are drawn.
    std::vector<ValueMark> ValueMarks() const;

signals:
    void pageChanged(int page);
    void barClicked(std::uint32_t bar, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct ValueLabel {
        QString text;
        int y;
    };
    // The shown page's plot, scale and marks, worked out once for each drawing or question.
    struct Frame {
        QRect plot;
        double maximum;
        ValueMarkLayout marks;
    };

    Frame PageFrame() const;
    int TitleBand() const;
    int BottomMargin() const;
    int LeftMargin(double maximum) const;
    std::vector<ValueLabel> ValueLabels(const Frame& frame) const;
    std::vector<AxisLabel> VerticalAxisLabels(const Frame& frame) const;
    std::vector<AxisLabel> HorizontalAxisLabels(const Frame& frame, std::uint32_t first, int count) const;
    std::vector<ValueMark> ValueMarks(const Frame& frame) const;
    QRect BarRectangle(const Frame& frame, int slot, std::int32_t value) const;
    QRect BarColumn(const Frame& frame, int slot) const;
    int BarCentre(const Frame& frame, int slot) const;
    // The rectangle a bar's outline takes, with an arrow head wider than the bar.
    QRect BarOutline(const QRect& rectangle) const;
    void DrawBar(QPainter& painter, const QRect& rectangle, TColor colour) const;
    void DrawMark(QPainter& painter, const ValueMark& mark) const;
    double ShownMaximum() const;
    QString LabelText(std::uint32_t bar) const;
    int BarsOnPage() const;

    // A colour a bar once the bars differ in colour; till then empty, and every bar has the
    // shared colour (a newly loaded file takes no room for its colours).
    void AppendColour(TColor colour);
    void GiveEachBarItsColour();

    // A file's bars fill their room once, from the start: it may use huge pages.
    std::vector<std::int32_t, Platform_ns::LargeBlockAllocator<std::int32_t>> values;
    std::vector<TColor, Platform_ns::LargeBlockAllocator<TColor>> colours;
    TColor sharedColour = 0;
    std::vector<std::int32_t> xValues;
    int page = 1;
    int barWidth = 9;
    int leastLabelStep = 1;
    std::int64_t leastValueLabelStep = 1;
    bool arrowBars = false;
    std::optional<double> fixedMaximum;
    QString title;
    QString topAxisTitle;
};
