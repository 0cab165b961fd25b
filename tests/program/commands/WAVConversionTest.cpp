// The "Create CSW file" page through the real window, library and test encoder, which lies
// beside this test as csw.exe.
#include "program/binding/ImportsHandlerForUI.h"
#include "program/commands/OpenWAVFilesCommand.h"
#include "sound_devices/WavTestSupport.h"
#include "support/LockHoldingChild.h"
#include "tests/program/commands/CSWPageTest.h"

#include <QLabel>
#include <QProgressBar>

#include <fstream>
#include <vector>

namespace {

using TestSupport_ns::Bytes;
using TestSupport_ns::LockHoldingChild;
using TestSupport_ns::ScopedEnvironmentVariable;

// A square wave of pulses 8 to 40 samples long, the first one high.
Bytes SquareWaveRecording()
{
    // Pulse n lasts 8 + (7n mod 33) samples, from 8 to 40: pulse 0 has 8, pulse 1 has 15 and pulse
    // 5 has 10. Each pulse flips the level.
    Bytes samples;
    bool high = true;
    for (int pulse = 0; pulse < 60; ++pulse) {
        samples.insert(samples.end(), 8 + (pulse * 7) % 33, high ? 0xC0 : 0x40);
        high = !high;
    }
    return WavTestSupport_ns::PlainWav(samples, 44100);
}

class WAVConversion : public CSWPageTest {
protected:
    void SetUp() override
    {
        CSWPageTest::SetUp();
        // Records every progress value and counts any change made while the label or the bar is
        // hidden, so the tests can check that progress moves only while it is shown.
        QObject::connect(window->pSKProgressBar, &QProgressBar::valueChanged, [this](int value) {
            progress.push_back(value);
            if (window->removingPhaseShiftLabel->isHidden() || window->pSKProgressBar->isHidden()) {
                ++progressWhileHidden;
            }
        });
    }

    QString WriteRecording(const std::string& name) const
    {
        return PathText(folder.WriteFile(name, SquareWaveRecording()));
    }
    std::filesystem::path CSWOf(const std::string& name) const { return folder.Path(name + ".csw"); }

    std::vector<std::string> EncoderArguments() const
    {
        // Reads the record the test encoder writes; only lines starting with "argument " count,
        // with the 9-character prefix cut off.
        std::ifstream record(encoderRecord);
        std::vector<std::string> arguments;
        for (std::string line; std::getline(record, line);) {
            // rfind from position 0 matches only at the start of the line.
            if (line.rfind("argument ", 0) == 0) {
                arguments.push_back(line.substr(9));
            }
        }
        return arguments;
    }

    // Declared before recording, which uses it: members are initialised in declaration order.
    std::filesystem::path encoderRecord = folder.Path("encoder.record");
    // Tells the test encoder where to write its record for as long as the fixture lives.
    ScopedEnvironmentVariable recording{"VELMARRA_TEST_ENCODER_RECORD", encoderRecord.string()};
    std::vector<int> progress;
    int progressWhileHidden = 0;
};

TEST_F(WAVConversion, ConvertsTwoFilesWithPhaseShiftRemoval)
{
    window->removePhaseShiftCheckBox->setChecked(true);
    // Both files come back from a single dialog.
    Interaction().wavFiles.push_back({WriteRecording("one.wav"), WriteRecording("two.wav")});
    window->openWAVFilesButton->click();

    EXPECT_TRUE(Interaction().messages.isEmpty()) << Interaction().messages.join('\n').toStdString();
    // One beep for the whole batch, not one for each file.
    EXPECT_EQ(Interaction().beeps, 1);
    EXPECT_TRUE(std::filesystem::exists(CSWOf("one")));
    EXPECT_TRUE(std::filesystem::exists(CSWOf("two")));
    // Up to 100 for each file, back to 0 after it, shown all the while.
    std::vector<int> expected;
    // For two files this makes 202 values.
    for (int file = 0; file < 2; ++file) {
        for (int step = 1; step <= 100; ++step) {
            expected.push_back(step);
        }
        expected.push_back(0);
    }
    EXPECT_EQ(progress, expected);
    EXPECT_EQ(progressWhileHidden, 0);
    EXPECT_TRUE(window->removingPhaseShiftLabel->isHidden());
    EXPECT_TRUE(window->pSKProgressBar->isHidden());
    EXPECT_EQ(window->pSKProgressBar->value(), 0);
    EXPECT_TRUE(window->isEnabled());
    // The page's initial filter texts reach the encoder.
    const auto arguments = EncoderArguments();
    ASSERT_EQ(arguments.size(), 3u);
    // Only the two filter arguments are checked; the third is not.
    EXPECT_EQ(arguments[0], "-FL1000");
    EXPECT_EQ(arguments[1], "-FH3600");

    // The signature is in the new file.
    OpenThroughButton(*window, CSWOf("two"));
    EXPECT_TRUE(Interaction().messages.isEmpty()) << Interaction().messages.join('\n').toStdString();
    // The signature the page held during conversion is read back from the new file.
    EXPECT_EQ(window->creatorsSignatureLabel->text(), QStringLiteral("Tester"));
}

TEST_F(WAVConversion, AnEmptySignatureIsRefusedBeforeAnyDialog)
{
    window->signatureEdit->clear();
    Interaction().wavFiles.push_back({WriteRecording("one.wav")});
    window->openWAVFilesButton->click();
    EXPECT_EQ(Interaction().messages, QStringList{QStringLiteral("Signature must be set")});
    // The dialog's queued answer is still there, so no dialog was opened.
    EXPECT_EQ(Interaction().wavFiles.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(CSWOf("one")));
    EXPECT_TRUE(window->isEnabled());

    // The lock was given back: with a signature the same button converts.
    window->signatureEdit->setText(QStringLiteral("Tester"));
    window->openWAVFilesButton->click();
    // The count stays at the one refusal message: this click converts and adds no message.
    EXPECT_EQ(Interaction().messages.size(), 1);
    EXPECT_TRUE(std::filesystem::exists(CSWOf("one")));
}

TEST_F(WAVConversion, CancellingTheDialogDoesNothing)
{
    window->removePhaseShiftCheckBox->setChecked(true);
    window->openWAVFilesButton->click();
    EXPECT_TRUE(Interaction().messages.isEmpty());
    EXPECT_EQ(Interaction().beeps, 0);
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(window->removingPhaseShiftLabel->isHidden());
    // No record file means the encoder never ran.
    EXPECT_FALSE(std::filesystem::exists(encoderRecord));
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(WAVConversion, TheSecondOfThreeFailingEndsTheBatchWithItsMessage)
{
    window->removePhaseShiftCheckBox->setChecked(true);
    const QString broken = PathText(folder.WriteFile("two.wav", {'n', 'o', 't', ' ', 'a', ' ', 'W', 'A', 'V'}));
    Interaction().wavFiles.push_back({WriteRecording("one.wav"), broken, WriteRecording("three.wav")});
    window->openWAVFilesButton->click();

    EXPECT_TRUE(std::filesystem::exists(CSWOf("one")));
    // The batch stops at the broken file, so three is never converted and no beep sounds.
    EXPECT_FALSE(std::filesystem::exists(CSWOf("three")));
    EXPECT_EQ(Interaction().beeps, 0);
    EXPECT_TRUE(window->removingPhaseShiftLabel->isHidden());
    EXPECT_TRUE(window->pSKProgressBar->isHidden());
    EXPECT_EQ(window->pSKProgressBar->value(), 0);
    EXPECT_TRUE(window->isEnabled());
    // The message is the library's own for that file.
    const std::string own = ImportsAndExports_ns::importsHandler->CSWFileCreationCreateFunction()(
        reinterpret_cast<const char16_t*>(broken.utf16()), 1000, 3600, false, u"Tester");
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(Interaction().messages, QStringList{QString::fromStdString(own)});
}

TEST_F(WAVConversion, AnotherInstanceHoldingTheLockRefusesUntilItEnds)
{
    // A child process holds the lock named after the application title.
    LockHoldingChild otherInstance(Commands_ns::OpenWAVFilesCommand::GetApplicationTitle());
    ASSERT_TRUE(otherInstance.Held());
    Interaction().wavFiles.push_back({WriteRecording("one.wav")});
    window->openWAVFilesButton->click();
    EXPECT_EQ(Interaction().messages, QStringList{QStringLiteral("This function is running with another instance")});
    EXPECT_EQ(Interaction().wavFiles.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(CSWOf("one")));
    EXPECT_TRUE(window->isEnabled());

    // Once the child ends, the lock is free and the queued file converts.
    otherInstance.End();
    window->openWAVFilesButton->click();
    EXPECT_EQ(Interaction().messages.size(), 1);
    EXPECT_TRUE(std::filesystem::exists(CSWOf("one")));
    EXPECT_EQ(Interaction().beeps, 1);
}

} // namespace
