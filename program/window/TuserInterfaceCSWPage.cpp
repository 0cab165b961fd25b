// The "Create CSW file" page.
#include "program/window/TuserInterface.h"

#include "program/window/PageBuilding.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

// Builds the WAV-to-CSW tab on a three-column grid. Four word-wrapped notes span all three columns
// at the top. Below them, each row holds one control: the convert button, the two filter edits,
// the signature edit and the phase-shift controls.
void TuserInterface::BuildCSWPage()
{
    auto* page = MakePage(mainPageControl, TabSheet4, "TabSheet4", QStringLiteral("Create CSW file"));
    auto* layout = new QGridLayout(page);

    Label8 = MakeLabel(page, "Label8",
                       QStringLiteral("WAV files should have been lowpass filtered as described in the how to record "
                                      "document if removing phase shift."));
    Label13 = MakeLabel(page, "Label13",
                        QStringLiteral("Will use range frequency filter and creators signature.  Will also use phase "
                                       "shift keying if specified."));
    Label26 = MakeLabel(page, "Label26",
                        QStringLiteral("For Spectrum tapes a low frequency filter of 600 and a high frequency filter of "
                                       "4000 is suitable.  For Acorn tapes a low frequency filter of 1000 and a high "
                                       "frequency filter of 3600 is suitable."));
    Label17 = MakeLabel(page, "Label17",
                        QStringLiteral("Phase shift keying is required if you recorded with an amplifier that applies a "
                                       "phase shift to waves.  It may be that all of these amplifiers apply a +90 "
                                       "degree shift so the size of the shift removed is set to -90.  "));
    // The note loop and the widget rows below share this counter. Each `row++` moves to the next
    // grid row, so the order of the calls is the order of the rows on screen.
    int row = 0;
    // The braced list is a std::initializer_list of the four label pointers, so every note gets
    // the same wrapping and a span of one row by three columns.
    for (auto* note : {Label8, Label13, Label26, Label17}) {
        note->setWordWrap(true);
        layout->addWidget(note, row++, 0, 1, 3);
    }

    openWAVFilesButton = MakeButton(page, "openWAVFilesButton", QStringLiteral("&Select and convert WAV files"), true);
    // Both filter edits share frequencyMask. Each gets its starting text straight after creation,
    // so a value is shown before the user types.
    highFrequencyMaskEdit = MakeMaskedEdit(page, "highFrequencyMaskEdit", frequencyMask, true);
    highFrequencyMaskEdit->setText(QStringLiteral("36"));
    lowFrequencyMaskEdit = MakeMaskedEdit(page, "lowFrequencyMaskEdit", frequencyMask, true);
    lowFrequencyMaskEdit->setText(QStringLiteral("1"));
    signatureEdit = MakeEdit(page, "signatureEdit", 150, true);
    removePhaseShiftCheckBox = new QCheckBox(QStringLiteral("Remove Phase Shift"), page);
    removePhaseShiftCheckBox->setObjectName(QStringLiteral("removePhaseShiftCheckBox"));
    // The red status label and the progress bar start hidden. ShowRemovingPhaseShift and
    // HideRemovingPhaseShift show and hide them as a pair.
    removingPhaseShiftLabel = MakeLabel(page, "removingPhaseShiftLabel", QStringLiteral("REMOVING PHASE SHIFT"));
    MakeStyled(removingPhaseShiftLabel, Qt::red, true);
    removingPhaseShiftLabel->hide();
    pSKProgressBar = new QProgressBar(page);
    pSKProgressBar->setObjectName(QStringLiteral("pSKProgressBar"));
    // The range is 0 to 100 and the value starts at 0. StepProgressBar adds 1 per call and stops
    // at 100, and HideRemovingPhaseShift sets the value back to 0.
    pSKProgressBar->setRange(0, 100);
    pSKProgressBar->setValue(0);
    pSKProgressBar->setTextVisible(false);
    pSKProgressBar->hide();

    layout->addWidget(openWAVFilesButton, row++, 0);
    // Caption labels are parented to the page and kept in no member, since nothing changes them
    // after creation.
    layout->addWidget(new QLabel(QStringLiteral("High frequency filter:"), page), row, 0);
    layout->addWidget(highFrequencyMaskEdit, row++, 1);
    layout->addWidget(new QLabel(QStringLiteral("Low frequency filter:"), page), row, 0);
    layout->addWidget(lowFrequencyMaskEdit, row++, 1);
    layout->addWidget(new QLabel(QStringLiteral("Creators signature for files:"), page), row, 0);
    // The signature edit spans columns 1 and 2, so the stretch on column 2 set below lets it take
    // the spare width.
    layout->addWidget(signatureEdit, row++, 1, 1, 2);
    layout->addWidget(removePhaseShiftCheckBox, row++, 0);
    layout->addWidget(removingPhaseShiftLabel, row++, 0);
    layout->addWidget(pSKProgressBar, row++, 0, 1, 3);
    // The stretch goes on the first empty row under the progress bar, so extra height collects
    // there and the controls stay packed at the top.
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(2, 1);
}
