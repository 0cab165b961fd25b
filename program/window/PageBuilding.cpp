/*
 * Creates the window's controls with their object name, parent and starting enabled state, and
 * builds each tab page as a plain widget holding a frameless scroll area whose content widget the
 * caller fills. The styling helpers change a copy of a control's palette or font and set it back,
 * so only that control changes.
 */
#include "program/window/PageBuilding.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, bool enabled)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setEnabled(enabled);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int maxLength, bool enabled)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    edit->setEnabled(enabled);
    return edit;
}

QLineEdit* MakeMaskedEdit(QWidget* parent, const char* name, const char* mask, bool enabled)
{
    // Uses the system's fixed-width font, so each masked digit takes the same width.
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setInputMask(QString::fromLatin1(mask));
    edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edit->setEnabled(enabled);
    return edit;
}

QWidget* MakePage(QTabWidget* pages, QWidget*& page, const char* name, const QString& caption)
{
    // The page pointer is an out-parameter that receives the tab widget itself, while the return
    // value is the inner content widget, which the scroll area takes and resizes to its viewport.
    page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(page);
    // Zero margins let the scroll area fill the whole page.
    layout->setContentsMargins(QMargins());
    auto* scroller = new QScrollArea(page);
    scroller->setFrameShape(QFrame::NoFrame);
    // Tab goes from the strip straight to the page's first control.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    auto* content = new QWidget;
    scroller->setWidget(content);
    // Drawn on the page as the page's own controls would be.
    scroller->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    layout->addWidget(scroller);
    // addTab makes the page a child of the tab widget.
    pages->addTab(page, caption);
    return content;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

void MakeStyled(QLabel* label, const QColor& colour, bool bold, int pointSizeIncrease)
{
    QPalette palette = label->palette();
    // Only WindowText is changed, the role that a label's text is drawn with.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(bold);
    font.setPointSize(font.pointSize() + pointSizeIncrease);
    label->setFont(font);
}

void ColourCaption(QPushButton* button, const QColor& colour)
{
    QPalette palette = button->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    button->setPalette(palette);
}

void ShrinkFont(QWidget* widget, int points)
{
    QFont font = widget->font();
    // Shrinking a 9-point font by 10 gives 1 rather than a size of zero or below.
    font.setPointSize(std::max(1, font.pointSize() - points));
    widget->setFont(font);
}
