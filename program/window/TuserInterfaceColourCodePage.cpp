// The "Colour code pulses" page.
#include "program/window/TuserInterface.h"

#include "program/window/PageBuilding.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the colour-code tab as a two-column grid. Column 0 holds eight range buttons followed by
// the two-wave group. Column 1 holds the KCS group across rows 0 to 7, with the point-colour file
// group under it.
void TuserInterface::BuildColourCodePage()
{
    auto* page = MakePage(mainPageControl, TabSheet5, "TabSheet5", QStringLiteral("Colour code pulses"));
    auto* layout = new QGridLayout(page);

    carrierToneColourButton =
        MakeButton(page, "carrierToneColourButton", QStringLiteral("Colour pulses in range as carrier tone"));
    syncColourButton =
        MakeButton(page, "syncColourButton", QStringLiteral("Colour pulses in range as a data start mark"));
    endMarkColourButton =
        MakeButton(page, "endMarkColourButton", QStringLiteral("Colour pulses in range as a data end mark"));
    gapColourButton = MakeButton(page, "gapColourButton", QStringLiteral("Colour pulses in range as gap"));
    specialColourButton =
        MakeButton(page, "specialColourButton", QStringLiteral("Colour pulses in range with special colour"));
    sequenceOfPulsesColourButton = MakeButton(page, "sequenceOfPulsesColourButton",
                                              QStringLiteral("Colour pulses in range as a sequence of pulses"));
    zX81ColourButton =
        MakeButton(page, "zX81ColourButton", QStringLiteral("Colour pulses in range as ZX81 bits and bytes"));
    commodoreColourButton = MakeButton(
        page, "commodoreColourButton",
        QStringLiteral("Colour pulses in range as Commodore bits and bytes.  (VIC-20 / 64 / Plus 4 standard files)"));
    // The counter tracks column 0. After the eight buttons it is 8, so the two-wave group lands on
    // row 8 and the counter ends at 9.
    int row = 0;
    // The list order is the top-to-bottom order of the buttons; each takes the next row of column
    // 0.
    for (auto* button : {carrierToneColourButton, syncColourButton, endMarkColourButton, gapColourButton,
                         specialColourButton, sequenceOfPulsesColourButton, zX81ColourButton, commodoreColourButton}) {
        layout->addWidget(button, row++, 0);
    }

    // The group has its own vertical layout holding its two buttons, and it occupies a single cell
    // of the page grid.
    GroupBox10 = MakeGroup(page, "GroupBox10", QStringLiteral("Colour 2 Wave Length Data"));
    auto* twoWave = new QVBoxLayout(GroupBox10);
    twoWaveData0To7CoupleButton =
        MakeButton(GroupBox10, "twoWaveData0To7CoupleButton",
                   QStringLiteral("Colour pulses in range with the order bit 0 to bit 7.  (Enterprise / Jupiter Ace)"));
    twoWaveData7To0CoupleButton = MakeButton(
        GroupBox10, "twoWaveData7To0CoupleButton",
        QString::fromUtf8("Colour pulses in range with the order bit 7 to bit 0.  (Spectrum / Amstrad / Sam Coupé)"));
    twoWave->addWidget(twoWaveData0To7CoupleButton);
    twoWave->addWidget(twoWaveData7To0CoupleButton);
    layout->addWidget(GroupBox10, row++, 0);

    GroupBox11 = MakeGroup(page, "GroupBox11", QStringLiteral("Colour Kansas City Standard Data Bits And Bytes"));
    auto* kcs = new QVBoxLayout(GroupBox11);
    bBC300ColourButton =
        MakeButton(GroupBox11, "bBC300ColourButton", QStringLiteral("Colour pulses in range as KCS.  (BBC 300 baud)"));
    bBC1200ColourButton = MakeButton(GroupBox11, "bBC1200ColourButton",
                                     QStringLiteral("Colour pulses in range as 1200 baud, 8N1 format.  (BBC / Electron)"));
    atom300ColourButton =
        MakeButton(GroupBox11, "atom300ColourButton", QStringLiteral("Colour pulses in range as Atom 300 baud"));
    atom1200ColourButton =
        MakeButton(GroupBox11, "atom1200ColourButton", QStringLiteral("Colour pulses in range as Atom 1200 baud"));
    mSXColourButton = MakeButton(GroupBox11, "mSXColourButton",
                                 QStringLiteral("Colour pulses in range as 1200 baud, 8N2 format.  (MSX)"));
    dragonColourButton =
        MakeButton(GroupBox11, "dragonColourButton", QStringLiteral("Colour pulses in range as Dragon"));
    oricSlowButton =
        MakeButton(GroupBox11, "oricSlowButton", QStringLiteral("Colour pulses in range as Oric slow format"));
    // The seven KCS buttons stack in this order inside the group's own vertical layout.
    for (auto* button : {bBC300ColourButton, bBC1200ColourButton, atom300ColourButton, atom1200ColourButton,
                         mSXColourButton, dragonColourButton, oricSlowButton}) {
        kcs->addWidget(button);
    }
    // The group spans rows 0 to 7 of column 1, level with the eight buttons in column 0.
    layout->addWidget(GroupBox11, 0, 1, 8, 1);

    GroupBox3 = MakeGroup(page, "GroupBox3", QStringLiteral("Write / Read Point Colours"));
    auto* colours = new QHBoxLayout(GroupBox3);
    savePointColoursButton = MakeButton(GroupBox3, "savePointColoursButton", QStringLiteral("Point colours &to file"));
    loadPointColoursButton =
        MakeButton(GroupBox3, "loadPointColoursButton", QStringLiteral("Point colours &from file"));
    // The label starts without text. StartSavingPointColours and StartLoadingPointColours set its
    // text and show it, and FinishWithUsingPointColours hides it again.
    pointColourFileLabel = MakeLabel(GroupBox3, "pointColourFileLabel");
    MakeStyled(pointColourFileLabel, Qt::red, true);
    pointColourFileLabel->hide();
    colours->addWidget(savePointColoursButton);
    colours->addWidget(loadPointColoursButton);
    colours->addWidget(pointColourFileLabel);
    // The group takes rows 8 and 9 of column 1, so it starts level with the two-wave group on row
    // 8.
    layout->addWidget(GroupBox3, 8, 1, 2, 1);
    // The counter is 9 here, so the stretch lands on row 10. That row is under both the two-wave
    // group on row 8 and the point-colour group, which ends on row 9.
    layout->setRowStretch(row + 1, 1);
}
