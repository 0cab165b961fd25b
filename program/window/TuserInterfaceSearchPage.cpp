// The "Search" page.
#include "program/window/TuserInterface.h"

#include "program/window/PageBuilding.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Stacks the pulse-search group, the gap-search button and the two bookmark buttons at the top of
// the page; the final stretch takes the leftover height.
void TuserInterface::BuildSearchPage()
{
    auto* page = MakePage(mainPageControl, TabSheet6, "TabSheet6", QStringLiteral("Search"));
    auto* layout = new QVBoxLayout(page);

    GroupBox8 = MakeGroup(page, "GroupBox8", QStringLiteral("Find A Pulse With A Length Outwith This Range"));
    auto* bounds = new QGridLayout(GroupBox8);
    // Both bound edits use searchBoundMask. The "greater than" edit goes beside "Upper bound:" and
    // the "smaller than" edit beside "Lower bound:"; GetUpperSearchBound and GetLowerSearchBound
    // read them in that pairing.
    searchingGreaterThanMaskEdit = MakeMaskedEdit(GroupBox8, "searchingGreaterThanMaskEdit", searchBoundMask);
    searchingSmallerThanMaskEdit = MakeMaskedEdit(GroupBox8, "searchingSmallerThanMaskEdit", searchBoundMask);
    findPulseButton = MakeButton(GroupBox8, "findPulseButton", QStringLiteral("Find starting from the next page"));
    bounds->addWidget(new QLabel(QStringLiteral("Upper bound:"), GroupBox8), 0, 0);
    bounds->addWidget(searchingGreaterThanMaskEdit, 0, 1);
    bounds->addWidget(new QLabel(QStringLiteral("Lower bound:"), GroupBox8), 1, 0);
    bounds->addWidget(searchingSmallerThanMaskEdit, 1, 1);
    // The find button spans both grid columns, below the two bounds.
    bounds->addWidget(findPulseButton, 2, 0, 1, 2);
    layout->addWidget(GroupBox8);

    findGapButton =
        MakeButton(page, "findGapButton", QStringLiteral("Find next gap using the gap colour starting from the next page"));
    storeBookmarkButton = MakeButton(page, "storeBookmarkButton", QStringLiteral("Put bookmark on the current page"));
    returnToBookmarkButton = MakeButton(page, "returnToBookmarkButton", QStringLiteral("Go to bookmarked page"));
    layout->addWidget(findGapButton);
    layout->addWidget(storeBookmarkButton);
    layout->addWidget(returnToBookmarkButton);
    layout->addStretch(1);
}
