// The main window's edit boxes, chart paging and selected range.
#include "program/window/TuserInterface.h"

#include "program/Exception.h"
#include "program/commands/CommandToFunctionLinks.h"
#include "program/commands/RangeValuesSetCommand.h"
#include "program/window/NumberTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>

namespace {

// Both zero texts are ten characters long; the point one matches the ten-digit width that
// FormatPointNumber produces.
const char* const zeroTimeText = "0000.00000";
const char* const zeroPointText = "0000000000";
const char* const firstPointOutOfRangeMessage = "First point edit box value out of range";
const char* const lastPointOutOfRangeMessage = "Last point edit box value out of range";
const char* const goToPointOutOfRangeMessage = "Go to point edit box value out of range";
const char* const notARangeText = "Not a range";

} // namespace

QString FormatPointNumber(std::uint32_t point)
{
    // Pads to ten decimal digits with leading zeros, so 1234 gives "0000001234". No uint32_t needs
    // more than ten digits, so the text is always ten characters.
    return QStringLiteral("%1").arg(point, 10, 10, QLatin1Char('0'));
}

std::uint32_t TuserInterface::GetFirstPoint() const
{
    return ReadUnsignedNumber(firstEdit->displayText());
}

std::uint32_t TuserInterface::GetLastPoint() const
{
    return ReadUnsignedNumber(lastEdit->displayText());
}

std::uint32_t TuserInterface::GetGoToPoint() const
{
    return ReadUnsignedNumber(pointMaskEdit->displayText());
}

FileInformationTypes::PulsesRange TuserInterface::GetSelectedRange() const
{
    // The range is half-open: first 5 and last 9 give {5, 10}, five pulses. A last point equal to
    // the uint32_t maximum wraps the end to 0, which IsNotARange rejects.
    return {GetFirstPoint(), GetLastPoint() + 1u};
}

std::uint32_t TuserInterface::GetLowerSearchBound() const
{
    // The lower bound comes from the edit placed beside "Lower bound:" on the Search page, and the
    // upper bound from the edit beside "Upper bound:".
    return ReadUnsignedNumber(searchingSmallerThanMaskEdit->displayText());
}

std::uint32_t TuserInterface::GetUpperSearchBound() const
{
    return ReadUnsignedNumber(searchingGreaterThanMaskEdit->displayText());
}

double TuserInterface::GetGoToTime() const
{
    return ReadSeconds(timeMaskEdit->displayText());
}

QString TuserInterface::GetZeroTimeText() const
{
    return QString::fromLatin1(zeroTimeText);
}

std::uint32_t TuserInterface::GetFirstPointOfPage() const
{
    return pulsesChart->FirstBarOfPage();
}

void TuserInterface::ShowPulsesPageOfPoint(std::uint32_t point)
{
    mainPageControl->setCurrentWidget(graphicalDisplayTabSheet);
    pulsesChart->SetPage(PagedBarChart::PageOfBar(point));
}

void TuserInterface::SetTimeLabel(const QString& text)
{
    timeLabel->setText(text);
}

bool TuserInterface::IsNotARange() const
{
    const auto range = GetSelectedRange();
    // A range is rejected when it is empty or reversed, or when it ends past the last bar. With
    // 100 bars, last point 99 gives end 100 and passes; last point 100 gives end 101 and fails.
    return range.firstPoint >= range.endPoint || range.endPoint > pulsesChart->BarCount();
}

void TuserInterface::UpdateRangeValues(bool showNotARange)
{
    // Passing true shows the message without reading the edits at all.
    if (showNotARange || IsNotARange()) {
        ShowNotARange();
        return;
    }
    Commands_ns::commandToFunctionLinks.GetRangeValuesSetCommand().Execute();
}

void TuserInterface::ShowNotARange()
{
    totalInRangeLabel->setText(QString::fromLatin1(notARangeText));
    totalBytesLabel->clear();
    secondsInRangeLabel->clear();
    samplesInRangeLabel->clear();
}

void TuserInterface::ResetPointEdits()
{
    // The blockers stop these edits from emitting signals while they are reset, so handlers
    // connected to them do not run. The blockers are released when the function returns.
    const QSignalBlocker first(firstEdit);
    const QSignalBlocker last(lastEdit);
    const QSignalBlocker point(pointMaskEdit);
    const QSignalBlocker time(timeMaskEdit);
    firstEdit->setText(QString::fromLatin1(zeroPointText));
    lastEdit->setText(QString::fromLatin1(zeroPointText));
    UpdateRangeValues(true);
    pointMaskEdit->setText(QString::fromLatin1(zeroPointText));
    timeMaskEdit->setText(QString::fromLatin1(zeroTimeText));
}

void TuserInterface::SetAnalysisTrackBarMaximum()
{
    const int bars = static_cast<int>(analysisChart->BarCount());
    // The maximum is the zero-based index of the last page. Exactly two pages' worth of bars gives
    // (bars - 1) / pointsPerPage = 1, so the slider takes the values 0 and 1.
    analysisChartTrackBar->setMaximum((bars - 1) / PagedBarChart::pointsPerPage);
}

void TuserInterface::EnableAnalysisChartNavigation()
{
    // The chart must be shown here because it is hidden when the page is built.
    analysisChart->show();
    analysisChart->update();
    analysisChartBack50Button->setEnabled(true);
    analysisChartForward50Button->setEnabled(true);
    analysisChartTrackBar->setEnabled(true);
}

void TuserInterface::DisableAnalysisChartNavigation()
{
    analysisChartBack50Button->setEnabled(false);
    analysisChartForward50Button->setEnabled(false);
    analysisChartTrackBar->setEnabled(false);
}

void TuserInterface::CheckPointEdit(QLineEdit* edit, const char* message)
{
    // Points are zero-based, so a value equal to the bar count is already out of range. With 100
    // bars, 99 passes and 100 fails.
    if (ReadUnsignedNumber(edit->displayText()) < pulsesChart->BarCount()) {
        return;
    }
    {
        // Signals are blocked only while the edit is set to zeros, so this reset does not re-enter
        // the handler. The blocker ends before the exception is thrown, and the edit is left
        // showing zeros.
        const QSignalBlocker detached(edit);
        edit->setText(QString::fromLatin1(zeroPointText));
    }
    throw Exception(message);
}

void TuserInterface::firstEditChange()
{
    // CheckPointEdit throws on a bad value, so the range values are updated only when the point
    // lies inside the chart.
    CheckPointEdit(firstEdit, firstPointOutOfRangeMessage);
    UpdateRangeValues(false);
}

void TuserInterface::lastEditChange()
{
    CheckPointEdit(lastEdit, lastPointOutOfRangeMessage);
    UpdateRangeValues(false);
}

void TuserInterface::pointMaskEditChange()
{
    CheckPointEdit(pointMaskEdit, goToPointOutOfRangeMessage);
}

void TuserInterface::makeFirstLastPlus1ButtonClick()
{
    firstEdit->setText(FormatPointNumber(GetLastPoint() + 1u));
}

void TuserInterface::goToPointButtonClick()
{
    setEnabled(false);
    pulsesChart->SetPage(PagedBarChart::PageOfBar(GetGoToPoint()));
    setEnabled(true);
}

void TuserInterface::MovePulsesChartPage(int step)
{
    pulsesChart->SetPage(pulsesChart->Page() + step);
}

void TuserInterface::nextPageClick()
{
    MovePulsesChartPage(1);
}

void TuserInterface::previousPageClick()
{
    MovePulsesChartPage(-1);
}

void TuserInterface::forward1000Click()
{
    // Moves by whole pages, because integer division drops any remainder of the 1000 points.
    MovePulsesChartPage(1000 / PagedBarChart::pointsPerPage);
}

void TuserInterface::back1000Click()
{
    // The minus applies to 1000 before the division, and the division truncates toward zero, so
    // backward moves are exactly as long as forward ones.
    MovePulsesChartPage(-1000 / PagedBarChart::pointsPerPage);
}

void TuserInterface::forward10000Click()
{
    MovePulsesChartPage(10000 / PagedBarChart::pointsPerPage);
}

void TuserInterface::back10000Click()
{
    MovePulsesChartPage(-10000 / PagedBarChart::pointsPerPage);
}


void TuserInterface::pulsesChartClickSeries(std::uint32_t bar, Qt::MouseButton button)
{
    if (button == Qt::LeftButton) {
        // A left click sets the first point and a right click the last point; other buttons do
        // nothing.
        firstEdit->setText(FormatPointNumber(bar));
    } else if (button == Qt::RightButton) {
        lastEdit->setText(FormatPointNumber(bar));
    }
}

void TuserInterface::storeBookmarkButtonClick()
{
    bookmarkPage = pulsesChart->Page();
}

void TuserInterface::returnToBookmarkButtonClick()
{
    pulsesChart->SetPage(bookmarkPage);
    mainPageControl->setCurrentWidget(graphicalDisplayTabSheet);
}

void TuserInterface::analysisChartTrackBarChange()
{
    // Slider values are zero-based and chart pages are one-based, hence the + 1.
    analysisChart->SetPage(analysisChartTrackBar->value() + 1);
}

void TuserInterface::MoveAnalysisChartPage(int step)
{
    analysisChart->SetPage(analysisChart->Page() + step);
    // Page() is read after SetPage, so the slider follows the page the chart actually took. The
    // blocker keeps the slider from emitting a value change for this update.
    const QSignalBlocker detached(analysisChartTrackBar);
    analysisChartTrackBar->setValue(analysisChart->Page() - 1);
}

void TuserInterface::analysisChartForward50ButtonClick()
{
    MoveAnalysisChartPage(1);
}

void TuserInterface::analysisChartBack50ButtonClick()
{
    MoveAnalysisChartPage(-1);
}
