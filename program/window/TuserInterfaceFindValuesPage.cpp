// The "Find wave values" page: the mean-wave statistics and the wave-length histogram.
#include "program/window/TuserInterface.h"

#include "program/window/PageBuilding.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

// Fills the page as a four-row grid whose rows each span both columns: the wave-count buttons, the
// statistics box, the histogram chart and its paging row. Afterwards, only the widgets stored in
// members can be reached. The caption labels made with new QLabel are owned by their parents and
// kept nowhere else.
void TuserInterface::BuildFindValuesPage()
{
    auto* page =
        MakePage(mainPageControl, findValuesTabSheet, "findValuesTabSheet", QStringLiteral("Find wave values"));
    auto* layout = new QGridLayout(page);

    auto* waves = new QHBoxLayout;
    Label4 = MakeLabel(page, "Label4", QStringLiteral("Number of waves:"));
    mean1WavesButton = MakeButton(page, "mean1WavesButton", QStringLiteral("1"));
    mean2WavesButton = MakeButton(page, "mean2WavesButton", QStringLiteral("2"));
    mean3WavesButton = MakeButton(page, "mean3WavesButton", QStringLiteral("3"));
    waves->addWidget(Label4);
    for (auto* button : {mean1WavesButton, mean2WavesButton, mean3WavesButton}) {
        QFont font = button->font();
        // Each number button's font becomes its own size plus 6 points, so a 9-point font becomes
        // 15. The loop also adds the buttons to the row in the order listed.
        font.setPointSize(font.pointSize() + 6);
        button->setFont(font);
        waves->addWidget(button);
    }
    // The stretch after the buttons keeps the label and the buttons packed at the left of the row.
    waves->addStretch(1);
    layout->addLayout(waves, 0, 0, 1, 2);

    meanWaveFactsGroupBox = MakeGroup(page, "meanWaveFactsGroupBox", QStringLiteral("Mean Wave Statistics"));
    auto* facts = new QHBoxLayout(meanWaveFactsGroupBox);
    // The lambda takes the member pointers by reference, so one call creates a group and stores
    // its four value labels in the caller's members. Each group is appended to facts, so the
    // groups appear left to right in call order, with the baud box added last.
    const auto makeWaveGroup = [&](QGroupBox*& group, const char* groupName, const char* caption, QLabel*& frequency,
                                   const char* frequencyName, QLabel*& samples, const char* samplesName,
                                   QLabel*& tStates, const char* tStatesName, QLabel*& total, const char* totalName) {
        // The caption arrives as a plain char string and is converted as Latin-1.
        group = MakeGroup(meanWaveFactsGroupBox, groupName, QString::fromLatin1(caption));
        auto* grid = new QGridLayout(group);
        grid->addWidget(new QLabel(QStringLiteral("Frequency in Hz:"), group), 0, 0);
        grid->addWidget(frequency = MakeLabel(group, frequencyName), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Samples:"), group), 1, 0);
        grid->addWidget(samples = MakeLabel(group, samplesName), 1, 1);
        // The first line of the caption beside the value; it takes the row, leaving the values room.
        grid->addWidget(new QLabel(QStringLiteral("T States at 3.5MHz rounded"), group), 2, 0, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("(Spectrum 48K):"), group), 3, 0);
        grid->addWidget(tStates = MakeLabel(group, tStatesName), 3, 1);
        grid->addWidget(new QLabel(QStringLiteral("Quantity:"), group), 4, 0);
        grid->addWidget(total = MakeLabel(group, totalName), 4, 1);
        // Column 1 takes the spare width, so the value labels widen while the captions in column 0
        // keep their size.
        grid->setColumnStretch(1, 1);
        facts->addWidget(group);
    };
    makeWaveGroup(GroupBox1, "GroupBox1", "Short wave", meanFrequencyShortLabel, "meanFrequencyShortLabel",
                  meanLengthInSamplesShortLabel, "meanLengthInSamplesShortLabel", meanTStatesShortLabel,
                  "meanTStatesShortLabel", totalShortWaveLabel, "totalShortWaveLabel");
    makeWaveGroup(GroupBox2, "GroupBox2", "Medium wave", meanFrequencyMediumLabel, "meanFrequencyMediumLabel",
                  meanLengthInSamplesMediumLabel, "meanLengthInSamplesMediumLabel", meanTStatesMediumLabel,
                  "meanTStatesMediumLabel", totalMediumWaveLabel, "totalMediumWaveLabel");
    makeWaveGroup(GroupBox4, "GroupBox4", "Long wave", meanFrequencyLongLabel, "meanFrequencyLongLabel",
                  meanLengthInSamplesLongLabel, "meanLengthInSamplesLongLabel", meanTStatesLongLabel,
                  "meanTStatesLongLabel", totalLongWaveLabel, "totalLongWaveLabel");
    // The baud box shares the statistics box's horizontal layout and is added after the three wave
    // groups, so it sits at the right end.
    baudRatesGroupBox = MakeGroup(meanWaveFactsGroupBox, "baudRatesGroupBox", QStringLiteral("Baud rates"));
    auto* baud = new QGridLayout(baudRatesGroupBox);
    baud->addWidget(new QLabel(QStringLiteral("KCS:"), baudRatesGroupBox), 0, 0);
    baud->addWidget(baudRate300Label = MakeLabel(baudRatesGroupBox, "baudRate300Label"), 0, 1);
    baud->addWidget(new QLabel(QStringLiteral("Acorn/MSX:"), baudRatesGroupBox), 1, 0);
    baud->addWidget(baudRate1200Label = MakeLabel(baudRatesGroupBox, "baudRate1200Label"), 1, 1);
    facts->addWidget(baudRatesGroupBox);
    layout->addWidget(meanWaveFactsGroupBox, 1, 0, 1, 2);

    // The histogram starts hidden; EnableAnalysisChartNavigation shows it once there is data to
    // page through.
    analysisChart = new PagedBarChart(page);
    analysisChart->setObjectName(QStringLiteral("analysisChart"));
    analysisChart->SetTitle(QStringLiteral("COUNTS OF WAVE LENGTHS IN SAMPLES"));
    analysisChart->SetAutomaticVerticalMaximum();
    analysisChart->SetLeastLabelStep(2);
    analysisChart->SetLeastValueLabelStep(10);
    analysisChart->SetArrowBars(true);
    analysisChart->setMinimumSize(chartMinimumSize);
    analysisChart->hide();
    layout->addWidget(analysisChart, 2, 0, 1, 2);
    // Only row 2 stretches, so the chart takes all the extra height.
    layout->setRowStretch(2, 1);

    auto* paging = new QHBoxLayout;
    analysisChartBack50Button = MakeButton(page, "analysisChartBack50Button", QStringLiteral("&Back 50"));
    analysisChartForward50Button = MakeButton(page, "analysisChartForward50Button", QStringLiteral("&Forward 50"));
    analysisChartTrackBar = new QSlider(Qt::Horizontal, page);
    analysisChartTrackBar->setObjectName(QStringLiteral("analysisChartTrackBar"));
    // The slider has a single position and stays disabled until SetAnalysisTrackBarMaximum sets
    // its maximum from the bar count and EnableAnalysisChartNavigation enables it. A page step of
    // 1 matches analysisChartTrackBarChange, which maps slider value v to chart page v + 1.
    analysisChartTrackBar->setRange(0, 0);
    analysisChartTrackBar->setPageStep(1);
    analysisChartTrackBar->setEnabled(false);
    paging->addWidget(analysisChartBack50Button);
    paging->addWidget(analysisChartTrackBar, 1);
    paging->addWidget(analysisChartForward50Button);
    layout->addLayout(paging, 3, 0, 1, 2);
}
