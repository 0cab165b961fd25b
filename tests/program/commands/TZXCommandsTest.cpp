// The TZX page's commands against library functions of the test's own, which record what they
// are given and answer what the test says.
#include "program/Exception.h"
#include "program/commands/TZXFileCloseCommand.h"
#include "program/commands/TZXFileOpenCommand.h"
#include "program/commands/TZXFileWriteSimpleBlockCommand.h"
#include "program/commands/TZXFileWriteUsingRangeCommand.h"
#include "program/commands/TZXFileWriteUsingStringCommand.h"
#include "support/MessageOf.h"
#include "tests/program/window/WindowFixture.h"

#include <QFile>

#include <string>
#include <vector>

namespace {

using namespace Commands_ns;
using TestSupport_ns::MessageOf;

// Shared by the fake library functions and the tests; SetUp clears them so no test sees another
// test's calls.
std::vector<std::string> texts;
std::vector<FileInformationTypes::PulsesRange> ranges;
int plainCalls = 0;
// The text each fake function returns: empty means success, and any other text, even a blank, is
// the failure message the command throws.
std::string answer;

const char* TakeText(const char* text)
{
    texts.emplace_back(text);
    // Points into answer, so the text stays valid until answer is next changed.
    return answer.c_str();
}

const char* TakeRange(FileInformationTypes::PulsesRange range)
{
    ranges.push_back(range);
    return answer.c_str();
}

const char* TakeNothing()
{
    ++plainCalls;
    return answer.c_str();
}

class TZXCommands : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        texts.clear();
        ranges.clear();
        plainCalls = 0;
        answer.clear();
        window = MakeWindow();
    }

    // An open TZX file disables the open button and enables the close and stop buttons;
    // PageIsClosed checks the exact reverse.
    bool PageIsOpen() const
    {
        return !window->IsControlEnabled(window->tZXOpenBitBtn) &&
               window->IsControlEnabled(window->tZXCloseFileBitBtn) &&
               window->IsControlEnabled(window->tZXStopTheTapeButton);
    }
    bool PageIsClosed() const
    {
        return window->IsControlEnabled(window->tZXOpenBitBtn) &&
               !window->IsControlEnabled(window->tZXCloseFileBitBtn) &&
               !window->IsControlEnabled(window->tZXStopTheTapeButton);
    }

    std::unique_ptr<TuserInterface> window;
};

TEST_F(TZXCommands, OpeningPassesThePathInTheFileSystemsEncodingAndCancelCallsNothing)
{
    // No file is queued for the dialog, so it acts as cancelled and the library is never called.
    TZXFileOpenCommand command(TakeText);
    command.Execute();
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(PageIsClosed());

    // Non-Latin characters check that the path reaches the library in the file system's encoding
    // and decodes back unchanged.
    const QString path = QStringLiteral("/tapes/Ĉu \u0100 日本.tzx");
    Interaction().tzxFiles.push_back(path);
    command.Execute();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QFile::encodeName(path).toStdString());
    EXPECT_EQ(QFile::decodeName(QByteArray::fromStdString(texts[0])), path);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(PageIsOpen());
    EXPECT_EQ(window->focusWidget(), window->tZXCloseFileBitBtn);
}

TEST_F(TZXCommands, AFailureLeavesThePageAsItWasAndTheWindowForTheHandler)
{
    TZXFileOpenCommand open(TakeText);
    answer = "Doesn't appear to be a valid TZX file";
    Interaction().tzxFiles.push_back(QStringLiteral("/tapes/not.tzx"));
    // The command throws the library's text and leaves the window disabled for the exception
    // handler to enable again.
    EXPECT_EQ(MessageOf<Exception>([&] { open.Execute(); }), answer);
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(PageIsClosed());

    answer.clear();
    Interaction().tzxFiles.push_back(QStringLiteral("/tapes/game.tzx"));
    open.Execute();
    ASSERT_TRUE(PageIsOpen());

    // The library has let go of the file, but the page keeps offering it.
    TZXFileCloseCommand close(TakeNothing);
    answer = "Some data not written to TZX file";
    EXPECT_EQ(MessageOf<Exception>([&] { close.Execute(); }), answer);
    EXPECT_TRUE(PageIsOpen());
    EXPECT_FALSE(window->isEnabled());

    // Any text is a failure, even a blank.
    TZXFileWriteSimpleBlockCommand stop(TakeNothing);
    answer = " ";
    EXPECT_EQ(MessageOf<Exception>([&] { stop.Execute(); }), " ");

    answer.clear();
    close.Execute();
    // Three plain calls: the failed close, the failed stop and this successful close.
    EXPECT_EQ(plainCalls, 3);
    EXPECT_TRUE(PageIsClosed());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->focusWidget(), window->tZXOpenBitBtn);
}

TEST_F(TZXCommands, RangeBlocksTakeTheSelectedRangeUncheckedAndChangeNoSelection)
{
    OpenThroughButton(*window, WriteEvenCSW(120));
    window->firstEdit->setText(FormatPointNumber(70));
    window->lastEdit->setText(FormatPointNumber(99));
    // The range comes from the first and last edits: 70 to 99 goes as first point 70 and end point
    // 100, one past the last.
    TZXFileWriteUsingRangeCommand command(TakeRange);
    command.Execute();
    command.Execute();
    // A reversed range goes as it is; the library refuses it.
    window->firstEdit->setText(FormatPointNumber(9));
    window->lastEdit->setText(FormatPointNumber(4));
    answer = "Not a range";
    EXPECT_EQ(MessageOf<Exception>([&] { command.Execute(); }), answer);

    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[0].firstPoint, 70u);
    EXPECT_EQ(ranges[0].endPoint, 100u);
    EXPECT_EQ(ranges[1].firstPoint, 70u);
    EXPECT_EQ(ranges[2].firstPoint, 9u);
    // 9 to 4 goes as 9 and 5, still the last point plus one.
    EXPECT_EQ(ranges[2].endPoint, 5u);
    // The edits keep the reversed values and the chart keeps its 120 bars.
    EXPECT_EQ(window->GetFirstPoint(), 9u);
    EXPECT_EQ(window->pulsesChart->BarCount(), 120u);
}

TEST_F(TZXCommands, TheDescriptionGoesAsOneByteACharacterAndStaysInItsEdit)
{
    TZXFileWriteUsingStringCommand command(TakeText);
    // Each character goes as one byte, the low byte of its UTF-16 unit: ñ as 0xF1, € as 0xAC and Ł
    // as 0x41, the letter A.
    const QString description = QStringLiteral("Añ€\u0141x");
    window->tZXTextDescriptionEdit->setText(description);
    command.Execute();
    window->tZXTextDescriptionEdit->clear();
    // An empty edit still calls the library, with an empty text.
    command.Execute();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], std::string("A\xF1\xAC" "Ax"));
    EXPECT_EQ(texts[1], "");
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(TZXCommands, RangeButtonsAreOnOnlyWhileATZXFileIsOpenAndTheChartHoldsPoints)
{
    // True only when all five range buttons are in the given state.
    const auto rangeButtons = [&](bool enabled) {
        const QList<QWidget*> buttons{window->tZXSequenceOfPulsesButton, window->tZXPureDataButton,
                                      window->tZXBlock11Button, window->tZXPureToneButton, window->tZXGapButton};
        for (const QWidget* button : buttons) {
            if (window->IsControlEnabled(button) != enabled) {
                return false;
            }
        }
        return true;
    };
    TZXFileOpenCommand open(TakeText);
    Interaction().tzxFiles.push_back(QStringLiteral("/tapes/game.tzx"));
    open.Execute();
    ASSERT_TRUE(PageIsOpen());
    // With the TZX file open but no points in the chart, the buttons stay off.
    EXPECT_TRUE(rangeButtons(false));

    OpenThroughButton(*window, WriteEvenCSW(10));
    EXPECT_TRUE(rangeButtons(true));

    // A failed opening empties the chart: no range is left to write.
    OpenThroughButton(*window, folder.WriteFile("broken.csw", {'n', 'o'}));
    ASSERT_EQ(window->pulsesChart->BarCount(), 0u);
    ASSERT_EQ(Interaction().messages.size(), 1);
    EXPECT_TRUE(rangeButtons(false));
    EXPECT_TRUE(PageIsOpen());

    OpenThroughButton(*window, WriteEvenCSW(10));
    EXPECT_TRUE(rangeButtons(true));

    // Closing the TZX file turns them off, and loading a CSW file afterwards does not turn them
    // back on.
    TZXFileCloseCommand(TakeNothing).Execute();
    EXPECT_TRUE(rangeButtons(false));
    OpenThroughButton(*window, WriteEvenCSW(10));
    EXPECT_TRUE(rangeButtons(false));
}

} // namespace
