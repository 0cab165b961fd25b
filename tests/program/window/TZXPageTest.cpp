// The "Create TZX file" page through the real window and library.
#include "output_files/TZXTestSupport.h"
#include "program/binding/ImportsHandlerForUI.h"
#include "tests/program/window/WindowFixture.h"

#include <QFile>

namespace {

using TestSupport_ns::Bytes;
using TZXTest_ns::HeaderAnd;
using TZXTest_ns::tzxHeader;

// Fixture that builds a fresh window in SetUp, after the base class has reset the scripted
// interaction.
class TZXPage : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window = MakeWindow();
    }
    // The library keeps its TZX file between calls; each test leaves it closed.
    void TearDown() override { ImportsAndExports_ns::importsHandler->CloseFileFunction()(); }

    // The user picks the file in the TZX dialog.
    void OpenTZXThroughButton(const QString& path)
    {
        // The path is queued for the dialog before the click that opens it.
        Interaction().tzxFiles.push_back(path);
        window->tZXOpenBitBtn->click();
    }

    // True only when every control's enabled state equals enabled; an empty list gives true.
    bool Enabled(const QList<QWidget*>& controls, bool enabled) const
    {
        return std::all_of(controls.begin(), controls.end(),
                           [&](const QWidget* control) { return window->IsControlEnabled(control) == enabled; });
    }
    QList<QWidget*> SimpleBlockControls() const
    {
        return {window->tZXTextDescriptionButton, window->tZXTextDescriptionEdit, window->tZXStopTheTapeButton,
                window->tZXStop48KButton, window->tZXAppendAHighSignalLevelButton,
                window->tZXAppendALowSignalLevelButton};
    }
    QList<QWidget*> RangeButtons() const
    {
        return {window->tZXSequenceOfPulsesButton, window->tZXPureDataButton, window->tZXBlock11Button,
                window->tZXPureToneButton, window->tZXGapButton};
    }
    // The range buttons are left out because they depend on whether a pulse file is open as well.
    bool PageIsOpen() const
    {
        return !window->IsControlEnabled(window->tZXOpenBitBtn) &&
               window->IsControlEnabled(window->tZXCloseFileBitBtn) &&
               Enabled(SimpleBlockControls(), true);
    }
    // A closed page must have the range buttons off as well, whatever pulse file is open.
    bool PageIsClosed() const
    {
        return window->IsControlEnabled(window->tZXOpenBitBtn) &&
               !window->IsControlEnabled(window->tZXCloseFileBitBtn) &&
               Enabled(SimpleBlockControls(), false) && Enabled(RangeButtons(), false);
    }
    void ExpectNoMessages() const
    {
        // On failure, the messages that were shown are printed one per line.
        EXPECT_TRUE(Interaction().messages.isEmpty()) << Interaction().messages.join('\n').toStdString();
    }
    // Read by tzxlist, when it is installed, without error.
    static void ExpectReadByTZXList(const std::filesystem::path& path)
    {
        // Without tzxlist installed this check passes silently.
        if (TZXTest_ns::TZXListIsInstalled()) {
            const auto listing = TZXTest_ns::ListWithTZXList(path);
            EXPECT_EQ(listing.exitStatus, 0) << listing.text;
        }
    }

    std::unique_ptr<TuserInterface> window;
};

TEST_F(TZXPage, CancellingTheDialogDoesNothing)
{
    // Nothing is queued for the dialog, so it acts as if cancelled: no file is created and the
    // page stays closed.
    window->tZXOpenBitBtn->click();
    EXPECT_TRUE(PageIsClosed());
    EXPECT_TRUE(window->isEnabled());
    ExpectNoMessages();
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path("")));
}

TEST_F(TZXPage, ANewFileIsCreatedAppendedToAndClosed)
{
    const auto path = folder.Path("new.tzx");
    OpenTZXThroughButton(PathText(path));
    ExpectNoMessages();
    // A new file holds only the TZX header until blocks are added.
    EXPECT_EQ(TestSupport_ns::TemporaryDirectory::ReadFile(path), tzxHeader);
    EXPECT_TRUE(PageIsOpen());
    // No pulse file: no range to write from.
    EXPECT_TRUE(Enabled(RangeButtons(), false));
    EXPECT_TRUE(window->isEnabled());

    window->tZXStopTheTapeButton->click();
    // A low level is level byte 0, as the format has it.
    window->tZXAppendALowSignalLevelButton->click();
    window->tZXCloseFileBitBtn->click();
    ExpectNoMessages();
    // Each button appends its block after the header, in the order of the clicks.
    EXPECT_EQ(TestSupport_ns::TemporaryDirectory::ReadFile(path), HeaderAnd({0x20, 0, 0, 0x2B, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(PageIsClosed());
    ExpectReadByTZXList(path);

    // Opened again, the file is appended to, never replaced.
    OpenTZXThroughButton(PathText(path));
    window->tZXStop48KButton->click();
    window->tZXCloseFileBitBtn->click();
    ExpectNoMessages();
    // The second session's block comes after the first session's blocks, and the header is not
    // written again.
    EXPECT_EQ(TestSupport_ns::TemporaryDirectory::ReadFile(path),
              HeaderAnd({0x20, 0, 0, 0x2B, 1, 0, 0, 0, 0, 0x2A, 0, 0, 0, 0}));
}

TEST_F(TZXPage, RangeButtonsComeWithAPulseFileAndGoWithAFailedOpening)
{
    const auto tzx = folder.Path("gaps.tzx");
    OpenTZXThroughButton(PathText(tzx));
    ASSERT_TRUE(PageIsOpen());
    EXPECT_TRUE(Enabled(RangeButtons(), false));

    // A freshly loaded file's points all carry the gap colour.
    OpenThroughButton(*window, WriteEvenCSW(100));
    // Opening a pulse file turns the range buttons on while the TZX file is open.
    EXPECT_TRUE(Enabled(RangeButtons(), true));
    window->firstEdit->setText(FormatPointNumber(0));
    window->lastEdit->setText(FormatPointNumber(49));
    window->tZXGapButton->click();
    window->tZXGapButton->click();
    ExpectNoMessages();
    // Writing the gaps leaves the range edits as they were.
    EXPECT_EQ(window->GetFirstPoint(), 0u);
    EXPECT_EQ(window->GetLastPoint(), 49u);
    const Bytes afterGaps = TestSupport_ns::TemporaryDirectory::ReadFile(tzx);
    // Each gap click adds three bytes, so the file grows by six.
    ASSERT_EQ(afterGaps.size(), tzxHeader.size() + 6);
    EXPECT_EQ(afterGaps[10], 0x20);
    // The two blocks, from index 10 and from index 13, are byte for byte the same, since both
    // clicks wrote the same range.
    EXPECT_TRUE(std::equal(afterGaps.begin() + 10, afterGaps.begin() + 13, afterGaps.begin() + 13));

    // A failed pulse-file opening shows one message, empties the chart and turns the range buttons
    // off, but leaves the TZX file open and unchanged.
    OpenThroughButton(*window, folder.WriteFile("broken.csw", {'n', 'o', 't'}));
    ASSERT_EQ(Interaction().messages.size(), 1);
    ASSERT_EQ(window->pulsesChart->BarCount(), 0u);
    EXPECT_TRUE(Enabled(RangeButtons(), false));
    EXPECT_TRUE(PageIsOpen());
    EXPECT_EQ(TestSupport_ns::TemporaryDirectory::ReadFile(tzx), afterGaps);
}

TEST_F(TZXPage, APathBeyondLatin1CreatesExactlyThatFile)
{
    const QString path = PathText(folder.Path("")) + QStringLiteral("Ĉu \u0100 日本.tzx");
    OpenTZXThroughButton(path);
    ExpectNoMessages();
    EXPECT_TRUE(PageIsOpen());
    window->tZXCloseFileBitBtn->click();
    // QFile::encodeName gives the name as the file system stores it, so the file is read back
    // under exactly that name.
    const std::filesystem::path created(QFile::encodeName(path).toStdString());
    EXPECT_EQ(TestSupport_ns::TemporaryDirectory::ReadFile(created), tzxHeader);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path(""))) {
        ++files;
    }
    // Exactly one file exists, so the name was not changed into some other file name.
    EXPECT_EQ(files, 1);
}

TEST_F(TZXPage, TheDescriptionIsWrittenOneByteACharacter)
{
    const auto path = folder.Path("text.tzx");
    OpenTZXThroughButton(PathText(path));
    window->tZXTextDescriptionEdit->setText(QStringLiteral("Añ€A"));
    window->tZXTextDescriptionButton->click();
    window->tZXCloseFileBitBtn->click();
    ExpectNoMessages();
    // Bytes outside printable ASCII become blanks in the file.
    EXPECT_EQ(TestSupport_ns::TemporaryDirectory::ReadFile(path), HeaderAnd({0x30, 4, 'A', ' ', ' ', 'A'}));
    // Only the bytes in the file are changed; the edit still shows the text as typed.
    EXPECT_EQ(window->tZXTextDescriptionEdit->text(), QStringLiteral("Añ€A"));
    ExpectReadByTZXList(path);
}

TEST_F(TZXPage, TheLibrarysRefusalIsShownAndThePageStaysClosed)
{
    const auto path = folder.WriteFile("other.tzx", {'n', 'o', 't', ' ', 'a', ' ', 't', 'a', 'p', 'e', '!'});
    OpenTZXThroughButton(PathText(path));
    EXPECT_EQ(Interaction().messages, QStringList{QStringLiteral("Doesn't appear to be a valid TZX file")});
    EXPECT_TRUE(PageIsClosed());
    EXPECT_TRUE(window->isEnabled());
    // The refused file is left exactly as it was, still 11 bytes long.
    EXPECT_EQ(TestSupport_ns::TemporaryDirectory::ReadFile(path).size(), 11u);
}

} // namespace
