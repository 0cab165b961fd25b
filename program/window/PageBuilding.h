// How the page builders make the window's controls, and the settings that several pages share.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// Below this a chart is not shrunk on a small screen; its page scrolls instead.
inline constexpr QSize chartMinimumSize(600, 300);

// Masks take '0' as their blank character, so an edit never shows blanks.
inline constexpr const char* pointMask = "0000000000;0";
inline constexpr const char* timeMask = "0000.00000;0";
inline constexpr const char* searchBoundMask = "000;0";
inline constexpr const char* frequencyMask = "0000;0";

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, bool enabled = false);
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption = {});
QLineEdit* MakeEdit(QWidget* parent, const char* name, int maxLength, bool enabled = false);
QLineEdit* MakeMaskedEdit(QWidget* parent, const char* name, const char* mask, bool enabled = false);
// A tab page whose content scrolls where the window is too small for it; gives the content.
QWidget* MakePage(QTabWidget* pages, QWidget*& page, const char* name, const QString& caption);
QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption);
void MakeStyled(QLabel* label, const QColor& colour, bool bold, int pointSizeIncrease = 0);
// The caption of a disabled button keeps the style's disabled colour.
void ColourCaption(QPushButton* button, const QColor& colour);
void ShrinkFont(QWidget* widget, int points);
