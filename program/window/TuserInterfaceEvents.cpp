// What the controls' events run: the connections, the guard around every handler and the
// handlers that run a command.
#include "program/window/TuserInterface.h"

#include "program/Exception.h"
#include "program/commands/CSWOrTAPFileOpenCommand.h"
#include "program/commands/Calculate1WaveMeansCommand.h"
#include "program/commands/Calculate2WaveMeansCommand.h"
#include "program/commands/Calculate3WaveMeansCommand.h"
#include "program/commands/ColourPulsesCommand.h"
#include "program/commands/ColourPulsesForAComputerCommand.h"
#include "program/commands/ColourPulsesSpecialColourCommand.h"
#include "program/commands/CommandToFunctionLinks.h"
#include "program/commands/FindGapCommand.h"
#include "program/commands/FindPulseCommand.h"
#include "program/commands/GoToTimeCommand.h"
#include "program/commands/InitialFileOpenCommand.h"
#include "program/commands/OpenWAVFilesCommand.h"
#include "program/commands/PulsesChartTimeUpdateCommand.h"
#include "program/commands/PulsesFileCommand.h"
#include "program/commands/RangeValuesSetCommand.h"
#include "program/commands/TZXFileCloseCommand.h"
#include "program/commands/TZXFileOpenCommand.h"
#include "program/commands/TZXFileWriteSimpleBlockCommand.h"
#include "program/commands/TZXFileWriteUsingRangeCommand.h"
#include "program/commands/TZXFileWriteUsingStringCommand.h"
#include "program/commands/TimeMaskEditChangeCommand.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

template <typename Sender, typename Signal, typename... Arguments>
void TuserInterface::Connect(Sender* sender, Signal signal, void (TuserInterface::*handler)(Arguments...))
{
    connect(sender, signal, this,
            [this, handler](Arguments... arguments) { RunGuarded([&] { (this->*handler)(arguments...); }); });
}

void TuserInterface::ConnectEvents()
{
    const auto click = [this](QPushButton* button, void (TuserInterface::*handler)()) {
        Connect(button, &QPushButton::clicked, handler);
    };
    click(openCSWOrTAPFileButton, &TuserInterface::openCSWOrTAPFileButtonClick);
    click(openWAVFilesButton, &TuserInterface::openWAVFilesButtonClick);
    click(findPulseButton, &TuserInterface::findPulseButtonClick);
    click(findGapButton, &TuserInterface::findGapButtonClick);
    click(mean1WavesButton, &TuserInterface::mean1WavesButtonClick);
    click(mean2WavesButton, &TuserInterface::mean2WavesButtonClick);
    click(mean3WavesButton, &TuserInterface::mean3WavesButtonClick);
    click(sequenceOfPulsesColourButton, &TuserInterface::sequenceOfPulsesColourButtonClick);
    click(twoWaveData7To0CoupleButton, &TuserInterface::twoWaveData7To0CoupleButtonClick);
    click(twoWaveData0To7CoupleButton, &TuserInterface::twoWaveData0To7CoupleButtonClick);
    click(zX81ColourButton, &TuserInterface::zX81ColourButtonClick);
    click(commodoreColourButton, &TuserInterface::commodoreColourButtonClick);
    click(dragonColourButton, &TuserInterface::dragonColourButtonClick);
    click(carrierToneColourButton, &TuserInterface::carrierToneColourButtonClick);
    click(gapColourButton, &TuserInterface::gapColourButtonClick);
    click(syncColourButton, &TuserInterface::syncColourButtonClick);
    click(endMarkColourButton, &TuserInterface::endMarkColourButtonClick);
    click(specialColourButton, &TuserInterface::specialColourButtonClick);
    click(atom300ColourButton, &TuserInterface::atom300ColourButtonClick);
    click(atom1200ColourButton, &TuserInterface::atom1200ColourButtonClick);
    click(oricSlowButton, &TuserInterface::atom1200ColourButtonClick);
    click(bBC1200ColourButton, &TuserInterface::bBC1200ColourButtonClick);
    click(bBC300ColourButton, &TuserInterface::bBC300ColourButtonClick);
    click(mSXColourButton, &TuserInterface::mSXColourButtonClick);
    click(savePointColoursButton, &TuserInterface::savePointColoursButtonClick);
    click(loadPointColoursButton, &TuserInterface::loadPointColoursButtonClick);
    click(tZXOpenBitBtn, &TuserInterface::tZXOpenBitBtnClick);
    click(tZXCloseFileBitBtn, &TuserInterface::tZXCloseFileBitBtnClick);
    click(tZXStopTheTapeButton, &TuserInterface::tZXStopTheTapeButtonClick);
    click(tZXStop48KButton, &TuserInterface::tZXStop48KButtonClick);
    click(tZXAppendAHighSignalLevelButton, &TuserInterface::tZXAppendAHighSignalLevelButtonClick);
    click(tZXAppendALowSignalLevelButton, &TuserInterface::tZXAppendALowSignalLevelButtonClick);
    click(tZXGapButton, &TuserInterface::tZXGapButtonClick);
    click(tZXPureDataButton, &TuserInterface::tZXPureDataButtonClick);
    click(tZXBlock11Button, &TuserInterface::tZXBlock11ButtonClick);
    click(tZXSequenceOfPulsesButton, &TuserInterface::tZXSequenceOfPulsesButtonClick);
    click(tZXPureToneButton, &TuserInterface::tZXPureToneButtonClick);
    click(tZXTextDescriptionButton, &TuserInterface::tZXTextDescriptionButtonClick);
    click(goToTimeButton, &TuserInterface::goToTimeButtonClick);

    click(makeFirstLastPlus1Button, &TuserInterface::makeFirstLastPlus1ButtonClick);
    click(goToPointButton, &TuserInterface::goToPointButtonClick);
    click(nextPage, &TuserInterface::nextPageClick);
    click(previousPage, &TuserInterface::previousPageClick);
    click(forward1000, &TuserInterface::forward1000Click);
    click(back1000, &TuserInterface::back1000Click);
    click(forward10000, &TuserInterface::forward10000Click);
    click(back10000, &TuserInterface::back10000Click);
    click(storeBookmarkButton, &TuserInterface::storeBookmarkButtonClick);
    click(returnToBookmarkButton, &TuserInterface::returnToBookmarkButtonClick);
    click(analysisChartForward50Button, &TuserInterface::analysisChartForward50ButtonClick);
    click(analysisChartBack50Button, &TuserInterface::analysisChartBack50ButtonClick);
    click(smallMonitorButton, &TuserInterface::smallMonitorButtonClick);

    Connect(firstEdit, &QLineEdit::textChanged, &TuserInterface::firstEditChange);
    Connect(lastEdit, &QLineEdit::textChanged, &TuserInterface::lastEditChange);
    Connect(pointMaskEdit, &QLineEdit::textChanged, &TuserInterface::pointMaskEditChange);
    Connect(timeMaskEdit, &QLineEdit::textChanged, &TuserInterface::timeMaskEditChange);
    Connect(pulsesChart, &PagedBarChart::pageChanged, &TuserInterface::pulsesChartPageChange);
    Connect(pulsesChart, &PagedBarChart::barClicked, &TuserInterface::pulsesChartClickSeries);
    Connect(analysisChartTrackBar, &QSlider::valueChanged, &TuserInterface::analysisChartTrackBarChange);
}

void TuserInterface::RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ApplicationException(QString::fromUtf8(error.what()));
    } catch (...) {
        ApplicationException(QString::fromLatin1(unknownErrorMessage));
    }
}

void TuserInterface::pulsesChartPageChange()
{
    Commands_ns::commandToFunctionLinks.GetPulsesChartTimeUpdateCommand().Execute();
}

void TuserInterface::openCSWOrTAPFileButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCSWOrTAPFileOpenCommand().Execute();
}

void TuserInterface::findPulseButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetFindPulseCommand().Execute();
}

void TuserInterface::findGapButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetFindGapCommand().Execute();
}

void TuserInterface::mean1WavesButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCalculate1WaveMeansCommand().Execute();
}

void TuserInterface::mean2WavesButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCalculate2WaveMeansCommand().Execute();
}

void TuserInterface::mean3WavesButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCalculate3WaveMeansCommand().Execute();
}

void TuserInterface::sequenceOfPulsesColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetColourPulsesRowOfPulsesCommand().Execute();
}

void TuserInterface::twoWaveData7To0CoupleButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesSpectrumCommand().Execute();
}

void TuserInterface::twoWaveData0To7CoupleButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesEnterpriseCommand().Execute();
}

void TuserInterface::zX81ColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesZX81Command().Execute();
}

void TuserInterface::commodoreColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesCommodoreCommand().Execute();
}

void TuserInterface::dragonColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesDragonCommand().Execute();
}

void TuserInterface::carrierToneColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetColourPulsesCarrierToneCommand().Execute();
}

void TuserInterface::gapColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetColourPulsesGapCommand().Execute();
}

void TuserInterface::syncColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetColourPulsesDataStartMarkCommand().Execute();
}

void TuserInterface::endMarkColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetColourPulsesDataEndMarkCommand().Execute();
}

void TuserInterface::specialColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetColourPulsesSpecialColourCommand().Execute();
}

void TuserInterface::atom300ColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesAtom300Command().Execute();
}

void TuserInterface::atom1200ColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesAtom1200Command().Execute();
}

void TuserInterface::bBC1200ColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesBBC1200Command().Execute();
}

void TuserInterface::bBC300ColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesKCSCommand().Execute();
}

void TuserInterface::mSXColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesMSXCommand().Execute();
}

void TuserInterface::savePointColoursButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetSavePointColoursCommand().Execute();
}

void TuserInterface::loadPointColoursButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetLoadPointColoursCommand().Execute();
}

void TuserInterface::timeMaskEditChange()
{
    Commands_ns::commandToFunctionLinks.GetTimeMaskEditChangeCommand().Execute();
}

void TuserInterface::goToTimeButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetGoToTimeCommand().Execute();
}

void TuserInterface::openWAVFilesButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetOpenWAVFilesCommand().Execute();
}

void TuserInterface::tZXOpenBitBtnClick()
{
    Commands_ns::commandToFunctionLinks.GetTZXFileOpenCommand().Execute();
}

void TuserInterface::tZXCloseFileBitBtnClick()
{
    Commands_ns::commandToFunctionLinks.GetTZXFileCloseCommand().Execute();
}

void TuserInterface::tZXStopTheTapeButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWriteStopTheTapeCommand().Execute();
}

void TuserInterface::tZXStop48KButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWriteStop48KCommand().Execute();
}

void TuserInterface::tZXAppendAHighSignalLevelButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWriteHighSignalLevelCommand().Execute();
}

void TuserInterface::tZXAppendALowSignalLevelButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWriteLowSignalLevelCommand().Execute();
}

void TuserInterface::tZXGapButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWriteGapCommand().Execute();
}

void TuserInterface::tZXPureDataButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWritePureDataCommand().Execute();
}

void TuserInterface::tZXBlock11ButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWriteBlock11Command().Execute();
}

void TuserInterface::tZXSequenceOfPulsesButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWriteSequenceOfPulsesCommand().Execute();
}

void TuserInterface::tZXPureToneButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWritePureToneCommand().Execute();
}

void TuserInterface::tZXTextDescriptionButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWriteTextDescriptionCommand().Execute();
}
