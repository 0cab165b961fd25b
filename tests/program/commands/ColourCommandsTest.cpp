#include "program/commands/ColourPulsesCommand.h"
#include "program/commands/ColourPulsesForAComputerCommand.h"
#include "program/commands/ColourPulsesSpecialColourCommand.h"
#include "program/commands/PulsesFileCommand.h"
#include "program/dialogs/QtUserInteraction.h"
#include "tests/program/commands/CommandWindowTest.h"

#include <QApplication>
#include <QColorDialog>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

#include <initializer_list>
#include <vector>

namespace {

using namespace TestSupport_ns;
using FileInformation_ns::FileInformationTypes;
namespace UIFacade = UserInterfaceFacade_ns::UIFacade;

// A TColor keeps red in its low byte, as TheColourDialogGivesRedAsTheLowByte checks, so 0x00FFFF
// is full red and full green. Every bar of a freshly opened file has this colour.
constexpr TColor yellow = 0x00FFFF;
constexpr TColor red = 0x0000FF;
constexpr TColor grey = 0x808080;

class ColourCommands : public CommandWindowTest {
protected:
    // A CSW file of that many pulses of length 10, opened.
    std::unique_ptr<TuserInterface> OpenedEvenCSW(std::uint32_t pulses) { return OpenedCSW(Pulses(pulses, 10)); }

    // Yellow bars with [first, end) in one colour.
    static std::vector<TColor> ColouredOnly(std::size_t bars, std::uint32_t first, std::uint32_t end, TColor colour)
    {
        // The caller must keep first <= end <= bars, or the fill runs outside the vector.
        std::vector<TColor> colours(bars, yellow);
        std::fill(colours.begin() + first, colours.begin() + end, colour);
        return colours;
    }

    // The colour drawn in the middle of a bar of the pulse chart's shown page.
    static QColor DrawnColour(TuserInterface& window, std::uint32_t bar)
    {
        // The chart lives on this tab, so the tab is made current before the chart is grabbed as
        // an image.
        window.mainPageControl->setCurrentWidget(window.graphicalDisplayTabSheet);
        window.pulsesChart->SetPage(PagedBarChart::PageOfBar(bar));
        const QImage image = window.pulsesChart->grab().toImage();
        const QRect drawn = window.pulsesChart->BarRectangle(static_cast<int>(bar % PagedBarChart::pointsPerPage),
                                                             window.pulsesChart->Value(bar));
        // A bar only two pixels high or less could leave its centre pixel on an edge and not in
        // its fill.
        EXPECT_GT(drawn.height(), 2);
        return image.pixelColor(drawn.center());
    }
};

// The library side, played here by functions that paint through the program's callbacks as the
// library does.
std::vector<FileInformationTypes::PulsesRange> rangesAsked;
std::vector<TColor> coloursAsked;

// Stands in for the hand-colouring function. It records the range, then paints it grey through the
// same callback the library uses, so the window's chart really changes.
void PaintGrey(FileInformationTypes::PulsesRange range)
{
    rangesAsked.push_back(range);
    UIFacade::SetColourToPoints(range, grey);
}

void PaintInColour(FileInformationTypes::PulsesRange range, TColor colour)
{
    rangesAsked.push_back(range);
    coloursAsked.push_back(colour);
    UIFacade::SetColourToPoints(range, colour);
}

// Decodes one start bit and two data bits, then meets a wave it cannot read.
const char* DecodeHalfWay(FileInformationTypes::PulsesRange range)
{
    rangesAsked.push_back(range);
    const UserInterfaceFacade_ns::ColourAndLength runs[] = {{0xFFFFFF, 4}, {0xFF0000, 2}, {0xFFFF00, 2}};
    UIFacade::SetColourSequenceToPoints(range.firstPoint, std::begin(runs), std::end(runs));
    return "Data bit unreadable";
}

// Fails at once and paints nothing, for the point-colours file command.
const char* ColoursFileMissing()
{
    return "The colours file could not be opened";
}

class ColourCommandsOnTheWindow : public ColourCommands {
protected:
    void SetUp() override
    {
        ColourCommands::SetUp();
        // Clears the recorders so that no test sees the calls of the test before it.
        rangesAsked.clear();
        coloursAsked.clear();
    }
};

TEST_F(ColourCommandsOnTheWindow, HandColouringPassesTheSelectedRange)
{
    const auto window = OpenedEvenCSW(120);
    // A one-point selection of 57 reaches the library as the half-open range {57, 58}: endPoint is
    // one past the last point.
    SelectRange(*window, 57, 57);
    Commands_ns::ColourPulsesCommand(&PaintGrey).Execute();
    ASSERT_EQ(rangesAsked.size(), 1u);
    EXPECT_EQ(rangesAsked[0].firstPoint, 57u);
    EXPECT_EQ(rangesAsked[0].endPoint, 58u);
    EXPECT_EQ(Colours(*window), ColouredOnly(120, 57, 58, grey));
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(ColourCommandsOnTheWindow, TheChosenSpecialColourReachesTheLibraryAndTheScreen)
{
    const auto window = OpenedEvenCSW(60);
    // Gives the chart enough room to draw the bars tall enough for DrawnColour's height check.
    window->resize(1100, 840);
    SelectRange(*window, 3, 3);
    // The fake dialog answers with the queued colours one per call. Once the queue is empty it
    // answers as a cancelled dialog, which is what the second Execute below meets.
    Interaction().colours.push_back(red);
    Commands_ns::ColourPulsesSpecialColourCommand command(&PaintInColour);
    command.Execute();
    EXPECT_EQ(coloursAsked, std::vector<TColor>{red});
    EXPECT_EQ(Colours(*window), ColouredOnly(60, 3, 4, red));
    EXPECT_EQ(DrawnColour(*window, 3), QColor(Qt::red));
    EXPECT_EQ(DrawnColour(*window, 4), QColor(Qt::yellow));

    // A cancelled dialog makes no call.
    command.Execute();
    EXPECT_EQ(rangesAsked.size(), 1u);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(ColourCommandsOnTheWindow, TheColourDialogStartsAtTheColourChosenLast)
{
    constexpr TColor green = 0x00FF00;
    const auto window = OpenedEvenCSW(10);
    Commands_ns::ColourPulsesSpecialColourCommand command(&PaintInColour);
    Interaction().colours = {red};
    command.Execute();
    // Cancelled: the choice before it stays.
    command.Execute();
    Interaction().colours = {green};
    command.Execute();
    command.Execute();
    // coloursOffered records the colour each of the four dialogs opened at. It is black before any
    // choice, red after red is accepted, still red after the cancel, then green. Only the two
    // accepted choices reach the library.
    EXPECT_EQ(Interaction().coloursOffered, (std::vector<TColor>{0x000000, red, red, green}));
    EXPECT_EQ(coloursAsked, (std::vector<TColor>{red, green}));
}

TEST_F(ColourCommandsOnTheWindow, TheColourDialogGivesRedAsTheLowByte)
{
    QtUserInteraction dialogs(true);
    // ChooseColour blocks in the modal dialog. A zero timer therefore runs this lambda from inside
    // the dialog's event loop, where it finds the dialog as the active modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(255, 0, 0));
        dialog->accept();
    });
    TColor colour = 0;
    EXPECT_TRUE(dialogs.ChooseColour(colour));
    // Qt's pure red (255, 0, 0) comes back as 0x0000FF.
    EXPECT_EQ(colour, 0x0000FF);

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // It opens at the colour it was given.
        EXPECT_EQ(dialog->currentColor(), QColor(255, 0, 0));
        dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog->reject();
    });
    EXPECT_FALSE(dialogs.ChooseColour(colour));
    // A rejected dialog returns false and leaves the colour as it was, even though its own colour
    // had been changed to another.
    EXPECT_EQ(colour, 0x0000FF);
}

TEST_F(ColourCommandsOnTheWindow, AFailedDecodingKeepsWhatItColouredAndRaisesItsMessage)
{
    const auto window = OpenedEvenCSW(40);
    SelectRange(*window, 10, 39);
    try {
        Commands_ns::ColourPulsesForAComputerCommand(&DecodeHalfWay).Execute();
        ADD_FAILURE() << "no error raised";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "Data bit unreadable");
    }
    // The eight bars that DecodeHalfWay painted before failing stay painted; the rest stay yellow.
    std::vector<TColor> expected(40, yellow);
    std::fill(expected.begin() + 10, expected.begin() + 14, 0xFFFFFF);
    std::fill(expected.begin() + 14, expected.begin() + 16, 0xFF0000);
    std::fill(expected.begin() + 16, expected.begin() + 18, 0xFFFF00);
    EXPECT_EQ(Colours(*window), expected);
    // The application-wide handler enables the window once it has shown the message.
    EXPECT_FALSE(window->isEnabled());
}

TEST_F(ColourCommandsOnTheWindow, APointColoursFileFailureIsRaisedAndChangesNothing)
{
    const auto window = OpenedEvenCSW(40);
    // Paints bars 5 to 8 first, so that "changes nothing" is checked against colours other than
    // the starting yellow.
    window->SetColourToPoints({5, 9}, grey);
    const auto before = Colours(*window);
    try {
        Commands_ns::PulsesFileCommand(&ColoursFileMissing).Execute();
        ADD_FAILURE() << "no error raised";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "The colours file could not be opened");
    }
    EXPECT_EQ(Colours(*window), before);
}

// Through the buttons and the library.

TEST_F(ColourCommands, HandColouringAOnePulseRangeColoursExactlyThatBar)
{
    const auto window = OpenedEvenCSW(120);
    // Each button paired with the colour it paints.
    const std::pair<QPushButton*, TColor> buttons[] = {
        {window->carrierToneColourButton, 0x808080},      {window->syncColourButton, 0x808000},
        {window->endMarkColourButton, 0xF0CAA6},          {window->sequenceOfPulsesColourButton, 0x000080},
        {window->gapColourButton, 0x00FFFF},
    };
    for (const auto& [button, colour] : buttons) {
        // The range is selected again before each click. Each check expects only bar 57 in that
        // button's colour, which proves the button repaints the bar and nothing else.
        SelectRange(*window, 57, 57);
        button->click();
        EXPECT_TRUE(TakeMessages().isEmpty()) << button->objectName().toStdString();
        EXPECT_EQ(Colours(*window), ColouredOnly(120, 57, 58, colour)) << button->objectName().toStdString();
    }
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(ColourCommands, TheSpecialColourButtonPaintsTheChosenColour)
{
    const auto window = OpenedEvenCSW(60);
    window->resize(1100, 840);
    // Points 10 to 12 inclusive make the half-open range [10, 13).
    SelectRange(*window, 10, 12);
    Interaction().colours.push_back(red);
    window->specialColourButton->click();
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_EQ(Colours(*window), ColouredOnly(60, 10, 13, red));
    EXPECT_EQ(DrawnColour(*window, 11), QColor(Qt::red));

    // Cancelled.
    SelectRange(*window, 20, 20);
    window->specialColourButton->click();
    EXPECT_EQ(Colours(*window), ColouredOnly(60, 10, 13, red));
}

TEST_F(ColourCommands, AReversedRangeIsRefusedAndNothingIsPainted)
{
    const auto window = OpenedEvenCSW(60);
    SelectRange(*window, 10, 10);
    // SelectRange writes the last point first, so this leaves first 12 after last 8, a reversed
    // range.
    SelectRange(*window, 12, 8);
    Interaction().colours.push_back(red);
    // Each of the six buttons must give exactly one "Not a range" message and paint nothing.
    for (QPushButton* button : {window->carrierToneColourButton, window->specialColourButton,
                                window->twoWaveData7To0CoupleButton, window->zX81ColourButton,
                                window->commodoreColourButton, window->bBC300ColourButton}) {
        button->click();
        EXPECT_EQ(TakeMessages(), QStringList{QStringLiteral("Not a range")}) << button->objectName().toStdString();
    }
    EXPECT_EQ(Colours(*window), std::vector<TColor>(60, yellow));
    EXPECT_TRUE(window->isEnabled());
    // The refusal leaves the data controls usable.
    EXPECT_TRUE(AllDataControlsEnabled(*window, true));
}

// Pulses of waves of 36 samples (a 0 of the Kansas City Standard at 44100 Hz) and 18 samples (a 1).
void AddWaves(Pulses& pulses, std::uint32_t length, int count)
{
    for (int wave = 0; wave < count; ++wave) {
        // Each wave is two pulses that sum to its length: 36 gives 18 + 18, 18 gives 9 + 9, and an
        // odd 37 would give 18 + 19.
        pulses.insert(pulses.end(), {length / 2, length - length / 2});
    }
}

// One KCS byte: a start bit of four long waves, eight data bits (four long waves for a 0, eight
// short waves for a 1), least significant first, and a stop bit of eight short waves.
void AddKCSByte(Pulses& pulses, std::uint8_t byte)
{
    // In pulses, a start bit is 8, a 0 bit 8, a 1 bit 16 and the stop bit 16. So 0x00 takes 8 + 64
    // + 16 = 88 pulses and 0xFF takes 8 + 128 + 16 = 152.
    AddWaves(pulses, 36, 4);
    for (int bit = 0; bit < 8; ++bit) {
        // Tests the bits from bit 0 up, so the least significant bit is sent first.
        if ((byte >> bit) & 1) {
            AddWaves(pulses, 18, 8);
        } else {
            AddWaves(pulses, 36, 4);
        }
    }
    AddWaves(pulses, 18, 8);
}

TEST_F(ColourCommands, AKCSDecodingThatFailsHalfWayKeepsTheBarsItColoured)
{
    Pulses pulses;
    AddKCSByte(pulses, 0x00);
    AddKCSByte(pulses, 0xFF);
    // 88 + 152 = 240 pulses form the two readable bytes.
    const auto decoded = static_cast<std::uint32_t>(pulses.size());
    // Short waves where the next start bit is due.
    AddWaves(pulses, 18, 4);
    const auto window = OpenedCSW(pulses);
    SelectRange(*window, 0, static_cast<std::uint32_t>(pulses.size() - 1));
    window->bBC300ColourButton->click();

    EXPECT_EQ(TakeMessages(), QStringList{QStringLiteral("Start bit unreadable")});
    const auto colours = Colours(*window);
    // Every pulse of the two decoded bytes has been given a colour other than yellow.
    EXPECT_EQ(std::count(colours.begin(), colours.begin() + decoded, yellow), 0);
    EXPECT_EQ(colours.front(), 0xFFFFFF); // the first start bit
    EXPECT_EQ(std::vector<TColor>(colours.begin() + decoded, colours.end()), std::vector<TColor>(8, yellow));
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(ColourCommands, SavedColoursComeBackWhenLoaded)
{
    const auto window = OpenedEvenCSW(130);
    for (std::uint32_t bar = 0; bar < 130; ++bar) {
        // Gives each bar its own colour, for example 0x010203 for bar 1 and 0x020406 for bar 2, so
        // a bar loaded into the wrong place would show up. Bar 0 is 0.
        window->SetColourToPoints({bar, bar + 1}, static_cast<TColor>(bar * 0x010203));
    }
    const auto saved = Colours(*window);
    window->savePointColoursButton->click();
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_TRUE(window->pointColourFileLabel->isHidden());

    // Paints every bar grey, so only a successful load can bring back the saved colours.
    window->SetColourToPoints({0, 130}, grey);
    window->loadPointColoursButton->click();
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_EQ(Colours(*window), saved);
    EXPECT_TRUE(window->pointColourFileLabel->isHidden());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(ColourCommands, LoadingWithoutAColoursFileChangesNothing)
{
    const auto window = OpenedEvenCSW(60);
    window->SetColourToPoints({5, 9}, grey);
    const auto before = Colours(*window);
    // Nothing was saved first, so the load finds no colours file.
    window->loadPointColoursButton->click();
    EXPECT_EQ(TakeMessages(), QStringList{QStringLiteral("The colours file could not be opened")});
    EXPECT_EQ(Colours(*window), before);
    EXPECT_TRUE(window->pointColourFileLabel->isHidden());
    EXPECT_TRUE(AllDataControlsEnabled(*window, true));
}

} // namespace
