/*
 * Provides the user's dialogs with Qt: choosing pulse, WAV and TZX files, choosing a colour,
 * beeping and showing errors. Every dialog is created without a parent, and each file chooser
 * answers an empty result on cancel. Messages go either to a critical message box or, when the
 * object was built with that flag, to standard error as UTF-8 lines.
 */
#include "program/dialogs/QtUserInteraction.h"

#include "program/chart/ColourConversion.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

namespace {

const char* const createQuestion = "This file does not exist. Create it?";

// Dialogs get no parent: a child of the window, which commands disable, would be disabled too.
QString ChooseExistingFile(const QString& filter, const QString& defaultSuffix)
{
    QFileDialog dialog(nullptr, QString(), QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // A cancelled dialog, or one accepted with nothing selected, answers an empty string. Only the
    // first selected file is used.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

// Whether messages go to a message box or to standard error is fixed at construction.
// MessagesToStandardErrorRequested can supply that flag.
QtUserInteraction::QtUserInteraction(bool messagesToStandardError) : messagesToStandardError(messagesToStandardError)
{
}

bool QtUserInteraction::MessagesToStandardErrorRequested()
{
    // Any non-empty value of the variable counts as a request; an unset or empty variable does
    // not.
    return !qEnvironmentVariableIsEmpty(messagesToStandardErrorVariable);
}

void QtUserInteraction::ShowMessage(const QString& text)
{
    if (messagesToStandardError) {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        // Flushed at once, so each message reaches standard error as soon as it is shown.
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
    return ChooseExistingFile(QStringLiteral("Compressed Square Wave (*.csw);;Commodore Raw Tape (*.tap)"),
                              QStringLiteral("csw"));
}

QStringList QtUserInteraction::ChooseWAVFiles()
{
    QFileDialog dialog(nullptr, QString(), QString(), QStringLiteral("WAV audio (*.wav)"));
    // Several files can be chosen at once. A cancel answers an empty list, which the WAV command
    // treats as nothing to convert.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles();
}

QString QtUserInteraction::ChooseTZXFile()
{
    // A save dialog takes names that do not exist yet; an existing file is appended to, never
    // replaced, so there is no question about overwriting it.
    QFileDialog dialog(nullptr, QString(), QString(), QStringLiteral("ZX Tape File Format (*.tzx)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QStringLiteral("tzx"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Open"));
    // Declining to create a missing file reopens the dialog. Only a cancel or an empty selection
    // ends the loop, with an empty string.
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString path = dialog.selectedFiles().constFirst();
        if (QFileInfo::exists(path) ||
            QMessageBox::question(nullptr, QApplication::applicationDisplayName(), QString::fromLatin1(createQuestion),
                                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
            return path;
        }
    }
    return {};
}

bool QtUserInteraction::ChooseColour(TColor& colour)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(colour));
    // An invalid colour means the dialog was cancelled. In that case the colour is left unchanged
    // and false is answered.
    if (!chosen.isValid()) {
        return false;
    }
    colour = ToTColor(chosen);
    return true;
}
