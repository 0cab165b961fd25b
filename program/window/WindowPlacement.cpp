/*
 * Places a window frame on a screen's free area one side at a time: a side that fits is centred,
 * and a longer side is cut to the area's length.
 */
#include "program/window/WindowPlacement.h"

#include <utility>

namespace {

// Start and length along one side.
std::pair<int, int> PlaceAlong(int length, int areaStart, int areaLength)
{
    // Length 800 in an area starting at 0 and 1001 long starts at 100, and the odd pixel goes to
    // the far side. Length 1200 gives start 0 and length 1001.
    if (length <= areaLength) {
        return {areaStart + (areaLength - length) / 2, length};
    }
    return {areaStart, areaLength};
}

} // namespace

QRect PlaceWindowFrame(const QSize& frameSize, const QRect& available)
{
    const auto [x, width] = PlaceAlong(frameSize.width(), available.x(), available.width());
    const auto [y, height] = PlaceAlong(frameSize.height(), available.y(), available.height());
    return {x, y, width, height};
}
