// The "Graphical display" page: the pulse chart and its paging.
#include "program/window/TuserInterface.h"

#include "program/window/PageBuilding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Stacks the paging buttons, the jump row and the pulse chart; the chart's stretch of 1 gives it
// all the spare height.
void TuserInterface::BuildGraphicalDisplayPage()
{
    auto* page = MakePage(mainPageControl, graphicalDisplayTabSheet, "graphicalDisplayTabSheet",
                          QStringLiteral("Graphical display"));
    auto* layout = new QVBoxLayout(page);

    auto* buttons = new QHBoxLayout;
    back10000 = MakeButton(page, "back10000", QStringLiteral("Ba&ck 10000"));
    back1000 = MakeButton(page, "back1000", QStringLiteral("B&ack 1000"));
    previousPage = MakeButton(page, "previousPage", QStringLiteral("&Previous page"));
    nextPage = MakeButton(page, "nextPage", QStringLiteral("&Next page"));
    forward1000 = MakeButton(page, "forward1000", QStringLiteral("Fo&rward 1000"));
    forward10000 = MakeButton(page, "forward10000", QStringLiteral("For&ward 10000"));
    // The order of the list sets the buttons' left-to-right order.
    for (auto* button : {back10000, back1000, previousPage, nextPage, forward1000, forward10000}) {
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    auto* jumps = new QHBoxLayout;
    goToTimeButton = MakeButton(page, "goToTimeButton", QStringLiteral("&Go to &seconds:"));
    timeMaskEdit = MakeMaskedEdit(page, "timeMaskEdit", timeMask);
    // The time edit starts with blanks around the point; ResetPointEdits later replaces them with
    // the zero time text.
    timeMaskEdit->setText(QStringLiteral("    .     "));
    goToPointButton = MakeButton(page, "goToPointButton", QStringLiteral("Go to &point:"));
    pointMaskEdit = MakeMaskedEdit(page, "pointMaskEdit", pointMask);
    jumps->addWidget(goToTimeButton);
    jumps->addWidget(timeMaskEdit);
    jumps->addSpacing(40);
    jumps->addWidget(goToPointButton);
    jumps->addWidget(pointMaskEdit);
    jumps->addStretch(1);
    layout->addLayout(jumps);

    pulsesChart = new PagedBarChart(page);
    pulsesChart->setObjectName(QStringLiteral("pulsesChart"));
    pulsesChart->SetTitle(QStringLiteral("PULSE LENGTHS IN SAMPLES"));
    pulsesChart->SetTopAxisTitle(QStringLiteral("PULSES"));
    // Unlike the histogram, this chart keeps a fixed vertical maximum.
    pulsesChart->SetFixedVerticalMaximum(cswVerticalMaximum);
    pulsesChart->setMinimumSize(chartMinimumSize);
    pulsesChart->hide();
    layout->addWidget(pulsesChart, 1);

    // The time label is a child of the chart rather than of the layout, so it is drawn over the
    // chart at a fixed place and moves with it.
    timeLabel = MakeLabel(pulsesChart, "timeLabel");
    QFont timeFont = timeLabel->font();
    timeFont.setBold(true);
    timeFont.setItalic(true);
    timeLabel->setFont(timeFont);
    // The height is measured after the bold italic font is set, so the label fits two lines of
    // that font.
    timeLabel->setGeometry(60, 4, 300, 2 * timeLabel->fontMetrics().height());
}
