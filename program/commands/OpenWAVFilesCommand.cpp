/*
 * Runs a batch of WAV-to-CSW conversions under a named lock. Execute disables the window, takes
 * the lock named after the program's title, checks the signature, asks for files and hands them to
 * ConvertFiles. For each file, ConvertFiles reads the filter edits, the phase-shift box and the
 * signature into parameters and calls the library with them. A guard releases the lock when the
 * batch block closes, normally or by exception. A failing file also hides the phase-shift display
 * and raises the failure text as the program's error.
 */
#include "program/commands/OpenWAVFilesCommand.h"

#include "program/commands/CSWFileCreationParameters.h"
#include "program/dialogs/UserInteraction.h"
#include "program/window/NumberTexts.h"
#include "program/window/TuserInterface.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>

#include <stdexcept>

namespace Commands_ns {

namespace {

// Raised when TryAcquire fails because the lock is already held.
const char* const anotherInstanceMessage = "This function is running with another instance";
const char* const signatureMissingMessage = "Signature must be set";

// Releases the lock on every way out of a batch.
class ConversionMutexRelease {
public:
    // The guard holds a reference, so the mutex must outlive it. Copying is deleted so that each
    // guard releases only once.
    explicit ConversionMutexRelease(Platform_ns::NamedMutex& mutex) : mutex(mutex) {}
    ~ConversionMutexRelease() { mutex.Release(); }
    ConversionMutexRelease(const ConversionMutexRelease&) = delete;
    ConversionMutexRelease& operator=(const ConversionMutexRelease&) = delete;

private:
    Platform_ns::NamedMutex& mutex;
};

} // namespace

std::string OpenWAVFilesCommand::GetApplicationTitle()
{
    return TitleOfProgramFile(QCoreApplication::applicationFilePath());
}

std::string OpenWAVFilesCommand::TitleOfProgramFile(const QString& path)
{
    // completeBaseName drops only the last suffix, so "Tool.Bin.exe" gives "Tool.Bin", and then
    // "Tool.bin". An empty name gives an empty title.
    const QString name = QFileInfo(path).completeBaseName();
    return (name.left(1) + name.mid(1).toLower()).toStdString();
}

std::int16_t OpenWAVFilesCommand::GetLowFrequencyFilter()
{
    // Four digits always fit.
    return static_cast<std::int16_t>(ReadUnsignedNumber(userInterface->lowFrequencyMaskEdit->displayText()));
}

std::int16_t OpenWAVFilesCommand::GetHighFrequencyFilter()
{
    return static_cast<std::int16_t>(ReadUnsignedNumber(userInterface->highFrequencyMaskEdit->displayText()));
}

void OpenWAVFilesCommand::AcquireConversionMutex()
{
    // A failed acquire raises before any guard exists, so nothing is released.
    if (!conversionMutex.TryAcquire(GetApplicationTitle())) {
        throw Exception(anotherInstanceMessage);
    }
}

void OpenWAVFilesCommand::ReleaseConversionMutex()
{
    conversionMutex.Release();
}

void OpenWAVFilesCommand::ConvertFiles(const QStringList& files)
{
    for (const QString& file : files) {
        try {
            // The edits are read once per file into parameters, and exactly those values go to the
            // library.
            const OutputFileCreation_ns::CSWFileCreationParameters parameters{
                .wavFileName = file,
                .filterValues = {.lowFrequencyFilter = GetLowFrequencyFilter(),
                                 .highFrequencyFilter = GetHighFrequencyFilter()},
                .removePhaseShift = userInterface->removePhaseShiftCheckBox->isChecked(),
                .creatorsSignature = userInterface->signatureEdit->text()};
            // Copied at once: the library reuses its result buffer on its next call.
            const std::string result(function(
                WideText(parameters.wavFileName), parameters.filterValues.lowFrequencyFilter,
                parameters.filterValues.highFrequencyFilter, parameters.removePhaseShift,
                WideText(parameters.creatorsSignature)));
            // For phase-shift conversions the progress bar is reset after each file, before the
            // result is checked, so a failed file resets it too.
            if (parameters.removePhaseShift) {
                userInterface->pSKProgressBar->setValue(0);
            }
            // A failure text is wrapped as a standard exception, so the catch below handles it the
            // same way as any standard error raised while building the parameters.
            if (!result.empty()) {
                throw std::runtime_error(result);
            }
        } catch (const std::exception& error) {
            // The lock is released and the phase-shift display hidden before the error leaves. The
            // files after the failing one are not converted.
            ReleaseConversionMutex();
            userInterface->HideRemovingPhaseShift();
            throw Exception(error.what());
        }
    }
}

void OpenWAVFilesCommand::Execute()
{
    userInterface->setEnabled(false);
    // If this throws, the window is not enabled again, because the exception skips the last line.
    AcquireConversionMutex();
    {
        // From here, every exit from the block releases the lock, and on a normal run this happens
        // before the window is enabled.
        const ConversionMutexRelease release(conversionMutex);
        // Checked before any dialog opens, so an empty signature raises without asking for files.
        if (userInterface->signatureEdit->text().isEmpty()) {
            throw Exception(signatureMissingMessage);
        }
        const QStringList files = GetUserInteraction().ChooseWAVFiles();
        // A cancelled dialog gives an empty list: nothing is converted and there is no beep, but
        // the lock is still released.
        if (!files.isEmpty()) {
            // The phase-shift display is shown only when that box is ticked.
            if (userInterface->removePhaseShiftCheckBox->isChecked()) {
                userInterface->ShowRemovingPhaseShift();
            }
            ConvertFiles(files);
            userInterface->HideRemovingPhaseShift();
            GetUserInteraction().Beep();
        }
    }
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
