// What the library's callbacks do to the main window.
#include "program/window/TuserInterface.h"

#include "program/window/NumberTexts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <algorithm>

namespace {

// newBarColour colours each freshly appended pulse bar, and GetPointColour reports it for points
// past the chart's end. histogramBarColour colours every bar appended to the analysis chart.
constexpr TColor newBarColour = 0x00FFFF;
constexpr TColor histogramBarColour = 0xFF0000;

// Status texts for the point-colour label and the loading label; fromLatin1 turns them into
// QString where they are used.
const char* const savingColoursText = "SAVING COLOURS";
const char* const loadingColoursText = "LOADING COLOURS";
const char* const loadingDataText = "LOADING DATA";

} // namespace

void TuserInterface::StartSavingPointColours()
{
    // repaint paints at once instead of waiting for the event loop, so the text is visible before
    // control returns to a caller that may keep the event loop busy.
    pointColourFileLabel->setText(QString::fromLatin1(savingColoursText));
    pointColourFileLabel->show();
    repaint();
}

void TuserInterface::StartLoadingPointColours()
{
    pointColourFileLabel->setText(QString::fromLatin1(loadingColoursText));
    pointColourFileLabel->show();
    repaint();
}

void TuserInterface::FinishWithUsingPointColours()
{
    // The label is only hidden; its text stays until the next Start call replaces it.
    pointColourFileLabel->hide();
}

void TuserInterface::StepProgressBar()
{
    // Clamping keeps the value inside the range: with a maximum of 100, a 101st step sets 100
    // again instead of a value that QProgressBar would not accept.
    pSKProgressBar->setValue(std::min(pSKProgressBar->value() + 1, pSKProgressBar->maximum()));
    pSKProgressBar->repaint();
}

void TuserInterface::StartDataLoading()
{
    ShowLoadingData();
}

void TuserInterface::ShowLoadingData()
{
    loadingLabel->setText(QString::fromLatin1(loadingDataText));
    loadingLabel->repaint();
}

TColor TuserInterface::GetPointColour(std::uint32_t point) const
{
    // Past the last bar there is nothing coloured: the gap colour.
    return point < pulsesChart->BarCount() ? pulsesChart->BarColour(point) : newBarColour;
}

void TuserInterface::SetColourToPoints(FileInformationTypes::PulsesRange range, TColor colour)
{
    // The end point is exclusive and is clipped to the bar count. For example, range 5..20 on a
    // chart of 12 bars colours bars 5 to 11, and a first point at or past the end colours nothing.
    // The single update after the loop repaints the chart once.
    const std::uint32_t end = std::min(range.endPoint, pulsesChart->BarCount());
    for (std::uint32_t point = range.firstPoint; point < end; ++point) {
        pulsesChart->SetBarColour(point, colour);
    }
    pulsesChart->update();
}

void TuserInterface::SetColourSequenceToPoints(std::uint32_t startPoint,
                                               const UserInterfaceFacade_ns::ColourAndLength* first,
                                               const UserInterfaceFacade_ns::ColourAndLength* last)
{
    // Runs are laid end to end from startPoint, each covering run->length bars. For example, start
    // 10 with runs of 3 and 4 colours bars 10–12, then 13–16. The sums are 64-bit so position plus
    // length cannot wrap. A run that crosses the last bar is cut there, and the loop stops once
    // position reaches the bar count.
    const std::uint64_t bars = pulsesChart->BarCount();
    std::uint64_t position = startPoint;
    for (auto run = first; run != last && position < bars; ++run) {
        const std::uint64_t end = std::min<std::uint64_t>(position + run->length, bars);
        for (std::uint64_t point = position; point < end; ++point) {
            pulsesChart->SetBarColour(static_cast<std::uint32_t>(point), run->colour);
        }
        position += run->length;
    }
    pulsesChart->update();
}

void TuserInterface::EnterValueOnMeanValuesChart(std::int32_t waveLength, std::uint32_t quantity)
{
    // A quantity above INT32_MAX is held at INT32_MAX, so the cast to int32 cannot turn it
    // negative.
    const auto height = static_cast<std::int32_t>(std::min<std::uint32_t>(quantity, INT32_MAX));
    analysisChart->AppendBar(waveLength, height, histogramBarColour);
}

void TuserInterface::ShowInputFileText(const QString& text)
{
    // One line for each folder, cut after its separator.
    QStringList lines;
    // For example, "a/b/c.csw" becomes the lines "a/", "b/" and "c.csw". A text ending in '/' adds
    // no empty last line. An empty text still gives one empty line, because lines would otherwise
    // be empty.
    qsizetype start = 0;
    for (qsizetype at = text.indexOf(QLatin1Char('/')); at >= 0; at = text.indexOf(QLatin1Char('/'), start)) {
        lines.append(text.mid(start, at - start + 1));
        start = at + 1;
    }
    if (start < text.size() || lines.isEmpty()) {
        lines.append(text.mid(start));
    }
    inputFileMemo->setPlainText(lines.join(QLatin1Char('\n')));
    inputFileMemo->show();
}

void TuserInterface::ShowFileInfoPair(QLabel* caption, QLabel* value, const QString& text)
{
    // An empty text leaves both labels as they were, which is hidden after HideFileSummary.
    // Otherwise the caption is shown and the value is set and shown.
    if (text.isEmpty()) {
        return;
    }
    caption->show();
    ShowFileInfoValue(value, text);
}

void TuserInterface::ShowFileInfoValue(QLabel* value, const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    value->setText(text);
    value->show();
}

// Each of the twelve entries goes by its index to a fixed label pair. Index 5, the polarity, has
// no caption, and any empty entry leaves its labels hidden.
void TuserInterface::SetNewFileInfo(const std::array<QString, 12>& lines, bool obsoleteInformation)
{
    obsoleteInformationLabel->setVisible(obsoleteInformation);
    ShowInputFileText(lines[0]);
    ShowFileInfoPair(samplingRateFormLabel, samplingRateLabel, lines[1]);
    ShowFileInfoPair(totalSamplesFormLabel, totalSamplesLabel, lines[2]);
    ShowFileInfoPair(timeSpanFormLabel, timeSpanLabel, lines[3]);
    ShowFileInfoPair(pulsesFormLabel, pulsesLabel, lines[4]);
    // The pulses follow, one bar each: the chart takes its room for them at once.
    pulsesChart->ReserveBars(ReadUnsignedNumber(lines[4]));
    ShowFileInfoValue(polarityLabel, lines[5]);
    ShowFileInfoPair(compressionTypeFormLabel, compressionTypeLabel, lines[6]);
    ShowFileInfoPair(encodingApplicationFormLabel, encodingApplicationLabel, lines[7]);
    ShowFileInfoPair(creatorsSignatureFormLabel, creatorsSignatureLabel, lines[8]);
    ShowFileInfoPair(fileFormatVersionFormLabel, fileFormatVersionLabel, lines[9]);
    ShowFileInfoPair(machineTypeFormLabel, machineTypeLabel, lines[10]);
    ShowFileInfoPair(videoStandardFormLabel, videoStandardLabel, lines[11]);
}

void TuserInterface::EnterValueInChart(std::int32_t pulseLength)
{
    // A new bar starts in the same colour GetPointColour reports for points past the chart, so
    // colouring shows nothing new until SetColourToPoints or SetColourSequenceToPoints runs.
    pulsesChart->AppendBar(pulseLength, newBarColour);
}
