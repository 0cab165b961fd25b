// The "File summary" page.
#include "program/window/TuserInterface.h"

#include "program/window/PageBuilding.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

// Builds the summary tab on a two-column grid. A read-only path memo spans row 0, and
// caption/value pairs follow one per row. Everything starts hidden until SetNewFileInfo shows the
// entries that have text.
void TuserInterface::BuildFileSummaryPage()
{
    auto* page =
        MakePage(mainPageControl, fileSummaryTabSheet, "fileSummaryTabSheet", QStringLiteral("File summary"));
    auto* layout = new QGridLayout(page);

    // The memo is read-only and never takes focus; ShowInputFileText fills it one folder per line.
    inputFileMemo = new QPlainTextEdit(page);
    inputFileMemo->setObjectName(QStringLiteral("inputFileMemo"));
    inputFileMemo->setReadOnly(true);
    inputFileMemo->setFocusPolicy(Qt::NoFocus);
    // The font is copied, made bold and set back, because QWidget::font returns a copy.
    QFont memoFont = inputFileMemo->font();
    memoFont.setBold(true);
    inputFileMemo->setFont(memoFont);
    inputFileMemo->hide();
    layout->addWidget(inputFileMemo, 0, 0, 1, 2);

    int row = 1;
    // addPair creates both labels, stores them through the reference parameters into the members,
    // places them on the current row and advances row. It captures page, layout and row by
    // reference.
    const auto addPair = [&](QLabel*& caption, const char* captionName, const char* text, QLabel*& value,
                             const char* valueName) {
        caption = MakeLabel(page, captionName, QString::fromUtf8(text));
        value = MakeLabel(page, valueName);
        caption->hide();
        value->hide();
        layout->addWidget(caption, row, 0);
        layout->addWidget(value, row, 1);
        ++row;
    };
    // The screen order of the rows differs from the entry order of SetNewFileInfo's array; each
    // label is reached through its member, not its row.
    addPair(timeSpanFormLabel, "timeSpanFormLabel", "Time span:", timeSpanLabel, "timeSpanLabel");
    addPair(pulsesFormLabel, "pulsesFormLabel", "Pulses:", pulsesLabel, "pulsesLabel");
    // Polarity has no caption and spans both columns.
    polarityLabel = MakeLabel(page, "polarityLabel");
    polarityLabel->hide();
    layout->addWidget(polarityLabel, row++, 0, 1, 2);
    addPair(fileFormatVersionFormLabel, "fileFormatVersionFormLabel", "Format version:", fileFormatVersionLabel,
            "fileFormatVersionLabel");
    addPair(encodingApplicationFormLabel, "encodingApplicationFormLabel", "Encoding application:",
            encodingApplicationLabel, "encodingApplicationLabel");
    addPair(compressionTypeFormLabel, "compressionTypeFormLabel", "Compression type:", compressionTypeLabel,
            "compressionTypeLabel");
    addPair(creatorsSignatureFormLabel, "creatorsSignatureFormLabel", "Creators signature:", creatorsSignatureLabel,
            "creatorsSignatureLabel");
    creatorsSignatureLabel->setWordWrap(true);
    // A step of 1 is applied here; smallMonitorButtonClick later passes the same label to
    // ShrinkFont with a step of 2.
    ShrinkFont(creatorsSignatureLabel, 1);
    addPair(samplingRateFormLabel, "samplingRateFormLabel", "Sampling rate:", samplingRateLabel, "samplingRateLabel");
    addPair(totalSamplesFormLabel, "totalSamplesFormLabel", "Samples:", totalSamplesLabel, "totalSamplesLabel");
    obsoleteInformationLabel =
        MakeLabel(page, "obsoleteInformationLabel",
                  QStringLiteral("Phase shift information made by withdrawn release 20 of Vel Marra detected!"));
    MakeStyled(obsoleteInformationLabel, Qt::red, true);
    obsoleteInformationLabel->hide();
    layout->addWidget(obsoleteInformationLabel, row++, 0, 1, 2);
    addPair(machineTypeFormLabel, "machineTypeFormLabel", "Machine type:", machineTypeLabel, "machineTypeLabel");
    addPair(videoStandardFormLabel, "videoStandardFormLabel", "Video standard:", videoStandardLabel,
            "videoStandardLabel");
    // The stretch on the row under the last pair holds the rows at the top, and column 1 gives the
    // values the spare width.
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(1, 1);
}
