// Numbers read from the window's edit boxes and written on its labels, independent of the locale.
#pragma once

#include <QString>

#include <cstdint>

// The digits after any leading white space as an unsigned number; above 4294967295 it reads as
// 4294967295, and no digits read as 0.
std::uint32_t ReadUnsignedNumber(const QString& text);

// A decimal number of seconds; text that is not a number reads as 0.
double ReadSeconds(const QString& text);

// The general form of a real number with up to 15 significant digits: fixed notation without
// trailing zeros, exponent notation below 0.00001 and from 10^15 on ("1.5", "2E-6").
QString FloatToStr(double value);
