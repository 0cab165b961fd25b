/*
 * Carries out the program's requests to the user with Qt: error messages, a beep, file choices and
 * a colour choice. Messages go to a critical message box, or, when the flag given at construction
 * is set, to standard error as UTF-8 lines. MessagesToStandardErrorRequested tests the environment
 * variable named by messagesToStandardErrorVariable. An empty path, an empty list or a false
 * answer means the user chose nothing.
 */
#include "program/QtUserInteraction.h"

#include "program/ColourConversion.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

#include <cstdio>

namespace {

// Dialogs get no parent: a child of the window, which commands disable, would be disabled too.
QString ChooseOneFile(const QString& filter, const QString& defaultSuffix, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(nullptr, QString(), QString(), filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt adds the suffix only to a name typed without one, so "tape" becomes "tape.tzx".
    dialog.setDefaultSuffix(defaultSuffix);
    // A cancelled dialog and an empty selection both give an empty path, which callers must test
    // for.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

QtUserInteraction::QtUserInteraction(bool messagesToStandardError) : messagesToStandardError(messagesToStandardError)
{
}

bool QtUserInteraction::MessagesToStandardErrorRequested()
{
    // A variable that is set but empty counts as unset.
    return !qEnvironmentVariableIsEmpty(messagesToStandardErrorVariable);
}

void QtUserInteraction::ShowMessage(const QString& text)
{
    if (messagesToStandardError) {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        std::fflush(stderr);
        return;
    }
    QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), text);
}

void QtUserInteraction::Beep()
{
    QApplication::beep();
}

QString QtUserInteraction::ChoosePulseFile()
{
    return ChooseOneFile(QStringLiteral("Compressed Square Wave (*.csw);;Commodore Raw Tape (*.tap)"),
                         QStringLiteral("csw"), QFileDialog::AcceptOpen);
}

QStringList QtUserInteraction::ChooseWAVFiles()
{
    QFileDialog dialog(nullptr, QString(), QString(), QStringLiteral("WAV audio (*.wav)"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles();
}

QString QtUserInteraction::ChooseTZXFile()
{
    return ChooseOneFile(QStringLiteral("ZX Tape File Format (*.tzx)"), QStringLiteral("tzx"),
                         QFileDialog::AcceptSave);
}

bool QtUserInteraction::ChooseColour(TColor& colour)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(colour));
    // getColor answers an invalid colour on cancel, so the caller's colour stays unchanged.
    if (!chosen.isValid()) {
        return false;
    }
    colour = ToTColor(chosen);
    return true;
}
