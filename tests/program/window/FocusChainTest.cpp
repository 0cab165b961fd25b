// The way of the Tab key through the strip and each page: from "Make last+1" onto the page's
// controls and back to the strip, stopping only on controls that a user sees and can work. The
// offscreen screen is 800 pixels wide, so the window is narrower than its full size: some pages
// scroll sideways and the tabs show their arrows.
#include "tests/program/window/WindowFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTabWidget>

#include <string>
#include <vector>

namespace {

struct PageChain {
    const char* page;
    std::vector<const char*> pageStops;
};

// With a file open, the stops of each page in Tab order; the strip's follow them.
const PageChain chains[] = {
    {"fileSummaryTabSheet", {}},
    {"graphicalDisplayTabSheet",
     {"back10000", "back1000", "previousPage", "nextPage", "forward1000", "forward10000", "goToTimeButton",
      "timeMaskEdit", "goToPointButton", "pointMaskEdit"}},
    {"TabSheet5",
     {"carrierToneColourButton", "syncColourButton", "endMarkColourButton", "gapColourButton", "specialColourButton",
      "sequenceOfPulsesColourButton", "zX81ColourButton", "commodoreColourButton", "twoWaveData0To7CoupleButton",
      "twoWaveData7To0CoupleButton", "bBC300ColourButton", "bBC1200ColourButton", "atom300ColourButton",
      "atom1200ColourButton", "mSXColourButton", "dragonColourButton", "savePointColoursButton",
      "loadPointColoursButton"}},
    {"findValuesTabSheet", {"mean1WavesButton", "mean2WavesButton", "mean3WavesButton"}},
    {"TabSheet6",
     {"searchingGreaterThanMaskEdit", "searchingSmallerThanMaskEdit", "findPulseButton", "findGapButton",
      "storeBookmarkButton", "returnToBookmarkButton"}},
    {"TabSheet8", {"tZXOpenBitBtn"}},
    {"TabSheet4",
     {"openWAVFilesButton", "highFrequencyMaskEdit", "lowFrequencyMaskEdit", "signatureEdit",
      "removePhaseShiftCheckBox"}},
    {"TabSheet7", {}},
};

// The strip's stops after the page's, the last being where each walk starts.
const char* const stripStops[] = {"openCSWOrTAPFileButton", "firstEdit", "lastEdit", "makeFirstLastPlus1Button"};

// More stops than any page and the strip have together: a walk that never comes back ends.
constexpr int mostStops = 60;

void PressTab(QWidget* control, bool forward)
{
    QKeyEvent press(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::sendEvent(control, &press);
}

// Presses Tab, or Shift+Tab, on the focused control until the focus is back on start; gives each stop.
std::vector<QWidget*> WalkFocus(TuserInterface& window, QWidget* start, bool forward)
{
    start->setFocus(Qt::OtherFocusReason);
    std::vector<QWidget*> stops;
    while (static_cast<int>(stops.size()) < mostStops) {
        QWidget* focused = window.focusWidget();
        if (focused == nullptr) {
            break;
        }
        PressTab(focused, forward);
        stops.push_back(window.focusWidget());
        if (stops.back() == start) {
            break;
        }
    }
    return stops;
}

std::vector<std::string> NamesOf(const std::vector<QWidget*>& stops)
{
    std::vector<std::string> names;
    for (const QWidget* stop : stops) {
        names.push_back(stop == nullptr ? std::string("(no focus)")
                                        : stop->objectName().toStdString() + " " + stop->metaObject()->className());
    }
    return names;
}

std::vector<std::string> ExpectedNames(const TuserInterface& window, const PageChain& chain)
{
    std::vector<QWidget*> stops;
    for (const char* name : chain.pageStops) {
        stops.push_back(window.findChild<QWidget*>(QString::fromLatin1(name)));
    }
    for (const char* name : stripStops) {
        stops.push_back(window.findChild<QWidget*>(QString::fromLatin1(name)));
    }
    return NamesOf(stops);
}

using FocusChain = WindowTest;

TEST_F(FocusChain, TabGoesFromTheStripThroughEachPagesControlsAndShiftTabGoesBack)
{
    const auto window = MakeWindow({QStringLiteral(VELMARRA_SAMPLE)});
    window->show();
    window->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->makeFirstLastPlus1Button->isEnabled());

    for (const auto& chain : chains) {
        auto* page = window->findChild<QWidget*>(QString::fromLatin1(chain.page));
        ASSERT_NE(page, nullptr) << chain.page;
        window->mainPageControl->setCurrentWidget(page);
        QCoreApplication::processEvents();
        const QScrollArea* scroller = ScrollerOf(page);
        ASSERT_NE(scroller, nullptr) << chain.page;

        const std::vector<QWidget*> forward = WalkFocus(*window, window->makeFirstLastPlus1Button, true);
        ASSERT_FALSE(forward.empty()) << chain.page;
        EXPECT_EQ(NamesOf(forward), ExpectedNames(*window, chain)) << chain.page;
        for (const QWidget* stop : forward) {
            ASSERT_NE(stop, nullptr) << chain.page;
            const std::string name = std::string(chain.page) + " " + stop->objectName().toStdString() + " " +
                                     stop->metaObject()->className();
            EXPECT_TRUE(stop->isVisible()) << name;
            EXPECT_TRUE(stop->isEnabled()) << name;
            EXPECT_TRUE((stop->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) << name;
            EXPECT_NE(stop, scroller) << name;
            EXPECT_NE(stop, scroller->viewport()) << name;
            // One of the page's controls or one of the strip's, never the page's frame or the tabs.
            EXPECT_TRUE(scroller->widget()->isAncestorOf(stop) || stop->parentWidget() == window.get()) << name;
        }

        // Shift+Tab takes the same stops the other way.
        const std::vector<QWidget*> backward = WalkFocus(*window, window->makeFirstLastPlus1Button, false);
        std::vector<QWidget*> reversed(forward.rbegin() + 1, forward.rend());
        reversed.push_back(window->makeFirstLastPlus1Button);
        EXPECT_EQ(NamesOf(backward), NamesOf(reversed)) << chain.page;
    }
}

struct ScrollingCase {
    const char* from;
    bool forward;
    bool scrolledToEnd;
    const char* reached;
};

// On the colour page, wider than the 800-pixel offscreen screen: Tab from the strip onto the
// page's first control with the page scrolled to its end, Shift+Tab onto its last at its start.
const ScrollingCase scrollings[] = {
    {"makeFirstLastPlus1Button", true, true, "carrierToneColourButton"},
    {"openCSWOrTAPFileButton", false, false, "loadPointColoursButton"},
};

bool WhollyInView(const QWidget* control, const QScrollArea* scroller)
{
    const QPoint place = control->mapTo(scroller->widget(), QPoint()) + scroller->widget()->pos();
    return scroller->viewport()->rect().contains(QRect(place, control->size()));
}

TEST_F(FocusChain, AControlThatTabReachesFromTheStripIsScrolledIntoView)
{
    const auto window = MakeWindow({QStringLiteral(VELMARRA_SAMPLE)});
    window->show();
    window->activateWindow();
    window->mainPageControl->setCurrentWidget(window->TabSheet5);
    QCoreApplication::processEvents();
    QScrollArea* scroller = ScrollerOf(window->TabSheet5);
    QScrollBar* bar = scroller->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);

    for (const auto& row : scrollings) {
        auto* reached = window->findChild<QWidget*>(QString::fromLatin1(row.reached));
        auto* from = window->findChild<QWidget*>(QString::fromLatin1(row.from));
        ASSERT_TRUE(reached != nullptr && from != nullptr) << row.reached;
        bar->setValue(row.scrolledToEnd ? bar->maximum() : bar->minimum());
        ASSERT_FALSE(WhollyInView(reached, scroller)) << row.reached;

        from->setFocus(Qt::OtherFocusReason);
        PressTab(from, row.forward);
        EXPECT_EQ(window->focusWidget(), reached) << row.reached;
        EXPECT_TRUE(WhollyInView(reached, scroller)) << row.reached;
    }
}

} // namespace
