#include "program/chart/ValueMarkLayout.h"

#include <algorithm>

namespace {

// Rows between a mark and the bar below it, and pixels between neighbouring marks.
constexpr int markGap = 1;
constexpr int markSpacing = 2;

// Whether marks that wide keep the spacing between them with their centres that far apart;
// centres at whole pixels may lie a pixel closer.
bool FitsAcross(int width, double apart)
{
    return width + markSpacing + 1 <= apart;
}

} // namespace

ValueMarkLayout::ValueMarkLayout(const QFontMetrics& metrics, std::vector<QString> texts, double slotWidth)
    : metrics(metrics), texts(std::move(texts))
{
    // Measured across, before the marks are turned.
    int widest = 0;
    for (const QString& text : this->texts) {
        widest = std::max(widest, Extent(text).width());
    }
    upright = !FitsAcross(widest, slotWidth);
    const int across = upright ? metrics.height() : widest;
    while (!FitsAcross(across, lanes * std::max(slotWidth, 1.0))) {
        ++lanes;
    }
    for (const QString& text : this->texts) {
        longest = std::max(longest, Extent(text).height());
    }
}

QSize ValueMarkLayout::Extent(const QString& text) const
{
    // Room on both sides for ink that reaches past the text's advance, so that it stays centred.
    const int advance = metrics.horizontalAdvance(text);
    const QRect ink = metrics.boundingRect(text);
    const int overhang = std::max({0, -ink.left(), ink.right() + 1 - advance});
    const QSize across(advance + 2 * overhang, metrics.height());
    return upright ? across.transposed() : across;
}

int ValueMarkLayout::Room() const
{
    // A mark of each lane may stand on one of the lane before it.
    return lanes * (longest + markGap) + (lanes - 1) * markSpacing;
}

std::vector<ValueMark> ValueMarkLayout::Place(const std::vector<int>& centres, const std::vector<QRect>& bars) const
{
    std::vector<ValueMark> marks;
    for (std::size_t slot = 0; slot < texts.size(); ++slot) {
        const QSize size = Extent(texts[slot]);
        const QRect rectangle(centres[slot] - size.width() / 2, bars[slot].top() - markGap - size.height(),
                              size.width(), size.height());
        marks.push_back({texts[slot], rectangle, upright});
    }
    const auto laneCount = static_cast<std::size_t>(lanes);
    for (std::size_t lane = 0; lane < laneCount; ++lane) {
        for (std::size_t slot = lane; slot < marks.size(); slot += laneCount) {
            Lift(marks, bars, slot);
        }
    }
    return marks;
}

void ValueMarkLayout::Lift(std::vector<ValueMark>& marks, const std::vector<QRect>& bars, std::size_t slot) const
{
    const auto laneCount = static_cast<std::size_t>(lanes);
    const std::size_t first = slot >= laneCount ? slot - laneCount + 1 : 0;
    const std::size_t end = std::min(slot + laneCount, marks.size());
    QRect& rectangle = marks[slot].rectangle;
    bool clear = false;
    while (!clear) {
        clear = true;
        for (std::size_t other = first; other < end; ++other) {
            if (other == slot) {
                continue;
            }
            if (rectangle.adjusted(0, 0, 0, markGap).intersects(bars[other])) {
                rectangle.moveBottom(bars[other].top() - markGap - 1);
                clear = false;
            }
            const QRect spaced = rectangle.adjusted(-markSpacing, 0, markSpacing, markSpacing);
            if (other % laneCount < slot % laneCount && spaced.intersects(marks[other].rectangle)) {
                rectangle.moveBottom(marks[other].rectangle.top() - markSpacing - 1);
                clear = false;
            }
        }
    }
}
