// TColor values (0x00BBGGRR: red is the low byte) and Qt colours.
#pragma once

#include "velmarra/exports.h"

#include <QColor>

inline QColor ToQColor(TColor colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

inline TColor ToTColor(const QColor& colour)
{
    return static_cast<TColor>(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}
