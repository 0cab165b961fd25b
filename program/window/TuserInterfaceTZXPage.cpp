// The "Create TZX file" page.
#include "program/window/TuserInterface.h"

#include "program/window/PageBuilding.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Stacks, top to bottom, the open and close buttons, the group of buttons that append the selected
// range, the text-description row and the four command buttons. The final stretch keeps them all
// at the top.
void TuserInterface::BuildTZXPage()
{
    auto* page = MakePage(mainPageControl, TabSheet8, "TabSheet8", QStringLiteral("Create TZX file"));
    auto* layout = new QVBoxLayout(page);

    tZXOpenBitBtn =
        MakeButton(page, "tZXOpenBitBtn", QStringLiteral("Create new TZX file or open existing TZX file"), true);
    ColourCaption(tZXOpenBitBtn, Qt::darkGreen);
    tZXCloseFileBitBtn = MakeButton(page, "tZXCloseFileBitBtn", QStringLiteral("Close TZX file"));
    ColourCaption(tZXCloseFileBitBtn, Qt::red);
    layout->addWidget(tZXOpenBitBtn);
    layout->addWidget(tZXCloseFileBitBtn);

    // The group's title carries instructions to the user, so it is a full sentence rather than a
    // short name.
    GroupBox7 = MakeGroup(page, "GroupBox7",
                          QStringLiteral("Pulse colour coding must be done before using these buttons.  The data may "
                                         "finish with an incomplete byte and there may be a trailing gap."));
    // The group's vertical layout holds only the buttons that work on the selected range.
    auto* ranges = new QVBoxLayout(GroupBox7);
    tZXPureDataButton =
        MakeButton(GroupBox7, "tZXPureDataButton", QStringLiteral("Append selected pure data and optional trailing gap"));
    tZXBlock11Button = MakeButton(
        GroupBox7, "tZXBlock11Button",
        QStringLiteral("Append selected file (carrier tone - data start mark wave - data - optional trailing gap)"));
    tZXSequenceOfPulsesButton =
        MakeButton(GroupBox7, "tZXSequenceOfPulsesButton", QStringLiteral("Append selected sequence of pulses"));
    tZXPureToneButton = MakeButton(GroupBox7, "tZXPureToneButton", QStringLiteral("Append selected carrier tone"));
    tZXGapButton = MakeButton(GroupBox7, "tZXGapButton", QStringLiteral("Append selected gap"));
    // The order of the list sets the buttons' top-to-bottom order in the group.
    for (auto* button : {tZXPureDataButton, tZXBlock11Button, tZXSequenceOfPulsesButton, tZXPureToneButton, tZXGapButton}) {
        ranges->addWidget(button);
    }
    layout->addWidget(GroupBox7);

    auto* text = new QHBoxLayout;
    tZXTextDescriptionButton =
        MakeButton(page, "tZXTextDescriptionButton", QStringLiteral("Append this text description:"));
    tZXTextDescriptionEdit = MakeEdit(page, "tZXTextDescriptionEdit", 255);
    text->addWidget(tZXTextDescriptionButton);
    // The edit gets a stretch of 1, so it takes all of the row's width beyond the button.
    text->addWidget(tZXTextDescriptionEdit, 1);
    layout->addLayout(text);

    tZXStopTheTapeButton =
        MakeButton(page, "tZXStopTheTapeButton", QStringLiteral("Append a \"Stop the tape\" command"));
    tZXStop48KButton =
        MakeButton(page, "tZXStop48KButton", QStringLiteral("Append a \"Stop the tape if in 48K mode\" command"));
    tZXAppendAHighSignalLevelButton =
        MakeButton(page, "tZXAppendAHighSignalLevelButton", QStringLiteral("Append a high signal level"));
    tZXAppendALowSignalLevelButton =
        MakeButton(page, "tZXAppendALowSignalLevelButton", QStringLiteral("Append a low signal level"));
    // These four buttons go straight into the page layout, outside the group.
    for (auto* button :
         {tZXStopTheTapeButton, tZXStop48KButton, tZXAppendAHighSignalLevelButton, tZXAppendALowSignalLevelButton}) {
        layout->addWidget(button);
    }
    layout->addStretch(1);
}
