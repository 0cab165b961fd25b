// The "About" page and its small-monitor adjustments.
#include "program/window/TuserInterface.h"

#include "program/window/PageBuilding.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the About tab as one column: a release label, the small-monitor button, and a stretch of
// factor 1 that pushes both to the top of the page.
void TuserInterface::BuildAboutPage()
{
    auto* page = MakePage(mainPageControl, TabSheet7, "TabSheet7", QStringLiteral("About"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Vel Marra release 39."), page));
    smallMonitorButton = MakeButton(page, "smallMonitorButton", QStringLiteral("Small Monitor Adjustments"), true);
    smallMonitorButton->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(smallMonitorButton);
    layout->addStretch(1);
}

void TuserInterface::smallMonitorButtonClick()
{
    // The widget fonts go through ShrinkFont with a step of 2. The button then disables itself, so
    // a second click on it cannot apply the step twice.
    ShrinkFont(inputFileMemo, 2);
    ShrinkFont(creatorsSignatureLabel, 2);
    ShrinkFont(pulsesChart, 2);
    smallMonitorButton->setEnabled(false);
}
