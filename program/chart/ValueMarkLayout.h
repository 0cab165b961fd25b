// Where the value marks of a chart's page stand. A page whose widest mark fits across its slot
// shows every mark across, else every mark upright, reading upwards. Upright marks wider than a
// slot take turns in lanes: a mark of a later lane rises above the earlier lanes' marks and the
// bars in its reach.
#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>

#include <vector>

struct ValueMark {
    QString text;
    // Holds the whole text as drawn, upright or across.
    QRect rectangle;
    bool upright = false;
};

class ValueMarkLayout {
public:
    // The marks' texts, one a slot from the page's first, and the width of a slot.
    ValueMarkLayout(const QFontMetrics& metrics, std::vector<QString> texts, double slotWidth);

    // The room above the plot that holds the marks of bars as high as the plot.
    int Room() const;

    // The marks over their bars: each bar's centre and the rectangle its outline takes.
    std::vector<ValueMark> Place(const std::vector<int>& centres, const std::vector<QRect>& bars) const;

private:
    // The size a mark takes as drawn.
    QSize Extent(const QString& text) const;
    // Lifts a mark until it is clear of the bars in its reach and of the marks of earlier lanes.
    void Lift(std::vector<ValueMark>& marks, const std::vector<QRect>& bars, std::size_t slot) const;

    QFontMetrics metrics;
    std::vector<QString> texts;
    bool upright = false;
    // How many lanes the marks take turns in; 1 where a mark fits its slot.
    int lanes = 1;
    int longest = 0;
};
