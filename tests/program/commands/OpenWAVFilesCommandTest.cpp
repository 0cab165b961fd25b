// The WAV conversion command against a conversion of the test's own, which records what it is
// given, steps the progress bar as the real one does and fails where the test says.
#include "program/Exception.h"
#include "program/commands/OpenWAVFilesCommand.h"
#include "support/LockHoldingChild.h"
#include "support/MessageOf.h"
#include "tests/program/commands/CSWPageTest.h"

#include <QLabel>
#include <QProgressBar>

#include <string>
#include <vector>

namespace {

using Commands_ns::OpenWAVFilesCommand;
using TestSupport_ns::LockHoldingChild;
using TestSupport_ns::MessageOf;

// The record of one call to Convert: its arguments and the state of the progress display when it
// finished.
struct Conversion {
    std::u16string path;
    std::int16_t low;
    std::int16_t high;
    bool removePhaseShift;
    std::u16string signature;
    // What the window showed while the file was converted.
    bool progressShown;
    // The progress bar's value after the call's own steps.
    int progressAtEnd;
};

std::vector<Conversion> conversions;
std::string failure;
// The 1-based number of the call that returns failure. Because the count is checked after the
// push, 0 never matches and no call fails.
std::size_t failingCall = 0;

const char* Convert(const char16_t* path, std::int16_t low, std::int16_t high, bool removePhaseShift,
                    const char16_t* signature)
{
    if (removePhaseShift) {
        for (int step = 0; step < 100; ++step) {
            UserInterfaceFacade_ns::UIFacade::StepProgressBar();
        }
    }
    // The display is read after the stepping, so progressShown and progressAtEnd show what was on
    // screen during the conversion.
    conversions.push_back({path, low, high, removePhaseShift, signature,
                           !userInterface->removingPhaseShiftLabel->isHidden() &&
                               !userInterface->pSKProgressBar->isHidden(),
                           userInterface->pSKProgressBar->value()});
    return conversions.size() == failingCall ? failure.c_str() : "";
}

class OpenWAVFiles : public CSWPageTest {
protected:
    void SetUp() override
    {
        CSWPageTest::SetUp();
        conversions.clear();
        failure.clear();
        failingCall = 0;
    }

    // Tries to take the command's named lock with a mutex of its own; success means the command is
    // not holding it.
    bool LockIsFree() const
    {
        Platform_ns::NamedMutex mutex;
        return mutex.TryAcquire(OpenWAVFilesCommand::GetApplicationTitle());
    }

    bool DisplayHidden() const
    {
        // Hidden means the label and the bar are both hidden and the bar is back at 0.
        return window->removingPhaseShiftLabel->isHidden() && window->pSKProgressBar->isHidden() &&
               window->pSKProgressBar->value() == 0;
    }

    OpenWAVFilesCommand command{Convert};
};

TEST_F(OpenWAVFiles, ConvertsEachFileInOrderWithThePagesValues)
{
    window->removePhaseShiftCheckBox->setChecked(true);
    Interaction().wavFiles.push_back({QStringLiteral("/rec/één.wav"), QStringLiteral("/rec/two.wav")});
    command.Execute();

    ASSERT_EQ(conversions.size(), 2u);
    EXPECT_EQ(conversions[0].path, u"/rec/één.wav");
    EXPECT_EQ(conversions[1].path, u"/rec/two.wav");
    for (const auto& conversion : conversions) {
        // 1000 and 3600 are the page's starting mask values, because SetUp does not set the masks.
        EXPECT_EQ(conversion.low, 1000);
        EXPECT_EQ(conversion.high, 3600);
        EXPECT_TRUE(conversion.removePhaseShift);
        EXPECT_EQ(conversion.signature, u"Tester");
        EXPECT_TRUE(conversion.progressShown);
        EXPECT_EQ(conversion.progressAtEnd, 100);
    }
    EXPECT_TRUE(DisplayHidden());
    // Two files give one beep: the beep is for the batch, not for each file.
    EXPECT_EQ(Interaction().beeps, 1);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(LockIsFree());
}

TEST_F(OpenWAVFiles, WithoutPhaseShiftRemovalTheProgressDisplayStaysHidden)
{
    window->lowFrequencyMaskEdit->setText(QStringLiteral("0600"));
    window->highFrequencyMaskEdit->setText(QStringLiteral("4000"));
    Interaction().wavFiles.push_back({QStringLiteral("/rec/one.wav")});
    command.Execute();
    ASSERT_EQ(conversions.size(), 1u);
    // The leading zero of "0600" is dropped when the mask is read.
    EXPECT_EQ(conversions[0].low, 600);
    EXPECT_EQ(conversions[0].high, 4000);
    EXPECT_FALSE(conversions[0].removePhaseShift);
    EXPECT_FALSE(conversions[0].progressShown);
    EXPECT_EQ(conversions[0].progressAtEnd, 0);
    EXPECT_EQ(Interaction().beeps, 1);
}

TEST_F(OpenWAVFiles, TheFirstFailureEndsTheBatchWithItsMessage)
{
    window->removePhaseShiftCheckBox->setChecked(true);
    failure = "WAV file is not 8 bit mono";
    failingCall = 2;
    Interaction().wavFiles.push_back(
        {QStringLiteral("/rec/a.wav"), QStringLiteral("/rec/b.wav"), QStringLiteral("/rec/c.wav")});
    EXPECT_EQ(MessageOf<Exception>([&] { command.Execute(); }), failure);
    EXPECT_EQ(conversions.size(), 2u);
    EXPECT_TRUE(DisplayHidden());
    // A failed batch does not beep and leaves the window disabled.
    EXPECT_EQ(Interaction().beeps, 0);
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(LockIsFree());
}

TEST_F(OpenWAVFiles, AnEmptySignatureIsRefusedBeforeTheDialogAndBlanksAreASignature)
{
    window->signatureEdit->clear();
    Interaction().wavFiles.push_back({QStringLiteral("/rec/a.wav")});
    EXPECT_EQ(MessageOf<Exception>([&] { command.Execute(); }), "Signature must be set");
    // The queued file list is still there, so the dialog was never asked.
    EXPECT_EQ(Interaction().wavFiles.size(), 1u);
    EXPECT_TRUE(conversions.empty());
    EXPECT_TRUE(LockIsFree());

    // A signature of only blanks is accepted and passed on unchanged.
    window->signatureEdit->setText(QStringLiteral("  "));
    command.Execute();
    ASSERT_EQ(conversions.size(), 1u);
    EXPECT_EQ(conversions[0].signature, u"  ");
}

TEST_F(OpenWAVFiles, ACancelledDialogDoesNothing)
{
    window->removePhaseShiftCheckBox->setChecked(true);
    // No file list is queued, so the file dialog answers as cancelled.
    command.Execute();
    EXPECT_TRUE(conversions.empty());
    EXPECT_EQ(Interaction().beeps, 0);
    EXPECT_TRUE(DisplayHidden());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(LockIsFree());
}

TEST_F(OpenWAVFiles, AnotherInstanceHoldingTheLockRefusesTheConversion)
{
    LockHoldingChild otherInstance(OpenWAVFilesCommand::GetApplicationTitle());
    ASSERT_TRUE(otherInstance.Held());
    Interaction().wavFiles.push_back({QStringLiteral("/rec/a.wav")});
    EXPECT_EQ(MessageOf<Exception>([&] { command.Execute(); }), "This function is running with another instance");
    // The refusal comes before the dialog, so the list stays queued and the Execute after End uses
    // it.
    EXPECT_EQ(Interaction().wavFiles.size(), 1u);
    EXPECT_TRUE(conversions.empty());

    otherInstance.End();
    command.Execute();
    EXPECT_EQ(conversions.size(), 1u);
}

TEST(ApplicationTitle, IsTheProgramFileNameWithoutExtensionAndAllButItsFirstCharacterInLowerCase)
{
    EXPECT_EQ(OpenWAVFilesCommand::TitleOfProgramFile(QStringLiteral("/usr/bin/Vel_Marra")), "Vel_marra");
    EXPECT_EQ(OpenWAVFilesCommand::TitleOfProgramFile(QStringLiteral("/opt/VEL_MARRA.EXE")), "Vel_marra");
    EXPECT_EQ(OpenWAVFilesCommand::TitleOfProgramFile(QStringLiteral("/opt/tool.v2.run")), "tool.v2");
    EXPECT_EQ(OpenWAVFilesCommand::TitleOfProgramFile(QString()), "");
}

} // namespace
