// Where the main window goes on a screen.
#pragma once

#include <QRect>
#include <QSize>

// The frame of a window that wants frameSize, on a screen whose free area is available: along
// each side that the area holds it is centred, else it starts where the area starts and takes
// the area's length, so that its top-left corner is always on the area.
QRect PlaceWindowFrame(const QSize& frameSize, const QRect& available);
