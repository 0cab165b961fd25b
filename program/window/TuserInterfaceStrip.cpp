// The strip above the tab pages: the open-file button, the point edits and the range values.
#include "program/window/TuserInterface.h"

#include "program/window/PageBuilding.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Adds the strip as a grid to the window's layout, which the static_cast assumes is a QVBoxLayout
// already set on the window. It also creates mainPageControl, the parent that the page builders
// pass to MakePage, so this function must run before them.
void TuserInterface::BuildStrip()
{
    auto* strip = new QGridLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(strip);

    loadingLabel = MakeLabel(this, "loadingLabel");
    MakeStyled(loadingLabel, Qt::red, true, 6);
    openCSWOrTAPFileButton = MakeButton(this, "openCSWOrTAPFileButton", QStringLiteral("&Open file"));
    Label2 = MakeLabel(this, "Label2", QStringLiteral("First point:"));
    firstEdit = MakeMaskedEdit(this, "firstEdit", pointMask);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("Last point:"));
    lastEdit = MakeMaskedEdit(this, "lastEdit", pointMask);
    makeFirstLastPlus1Button = MakeButton(this, "makeFirstLastPlus1Button", QStringLiteral("&Make last+1"));
    Label5 = MakeLabel(this, "Label5", QStringLiteral("Total pulses in range:"));
    totalInRangeLabel = MakeLabel(this, "totalInRangeLabel");
    Label16 = MakeLabel(this, "Label16", QStringLiteral("Total Spectrum bytes in range:"));
    totalBytesLabel = MakeLabel(this, "totalBytesLabel");
    Label28 = MakeLabel(this, "Label28", QStringLiteral("Time span in seconds:"));
    secondsInRangeLabel = MakeLabel(this, "secondsInRangeLabel");
    Label29 = MakeLabel(this, "Label29", QStringLiteral("Time span in samples:"));
    samplesInRangeLabel = MakeLabel(this, "samplesInRangeLabel");

    // Row 0 holds the open button and the loading label across columns 1 to 3. Rows 1 to 3 hold
    // the point edits in columns 0 and 1 and the range values in columns 2 to 5.
    strip->addWidget(openCSWOrTAPFileButton, 0, 0);
    strip->addWidget(loadingLabel, 0, 1, 1, 3);
    strip->addWidget(Label2, 1, 0);
    strip->addWidget(firstEdit, 1, 1);
    strip->addWidget(Label3, 2, 0);
    strip->addWidget(lastEdit, 2, 1);
    strip->addWidget(makeFirstLastPlus1Button, 3, 1);
    strip->addWidget(Label5, 1, 2);
    strip->addWidget(totalInRangeLabel, 1, 3);
    strip->addWidget(Label16, 2, 2);
    strip->addWidget(totalBytesLabel, 2, 3);
    strip->addWidget(Label28, 1, 4);
    strip->addWidget(secondsInRangeLabel, 1, 5);
    strip->addWidget(Label29, 2, 4);
    strip->addWidget(samplesInRangeLabel, 2, 5);
    // Only the value columns 3 and 5 stretch, so the caption columns keep their width.
    strip->setColumnStretch(3, 1);
    strip->setColumnStretch(5, 1);

    // The tab widget is created here but is not added to any layout in this function.
    mainPageControl = new QTabWidget(this);
    mainPageControl->setObjectName(QStringLiteral("mainPageControl"));
    // Neither the tabs nor the arrows that scroll them in a narrow window take the focus.
    mainPageControl->setFocusPolicy(Qt::NoFocus);
    // Only the tab bar's direct tool-button children are changed, and only those that exist when
    // this line runs.
    for (auto* arrow : mainPageControl->tabBar()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        arrow->setFocusPolicy(Qt::NoFocus);
    }
}
