// The main window on its screen: where it goes, what can be scrolled into view on a small
// screen, and captions that show all of their text and their button's state.
#include "program/window/WindowPlacement.h"
#include "tests/program/window/WindowFixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>

namespace {

// One screen case: its name, the window frame's size, the screen's free area and where the frame
// must be placed.
struct PlacementCase {
    const char* screen;
    QSize frame;
    QRect available;
    QRect placed;
};

// The frame is centred where it fits: (1920 - 1097) / 2 gives 411 and (1080 - 828) / 2 gives 126.
// On the second screen the frame goes to 1920 + 251 = 2171 and -200 + 86 = -114. Where the frame
// is too large, it starts at the free area's corner and is cut to the area, so on "wide but low"
// it is centred across to 91 but its height shrinks to 770.
const PlacementCase placements[] = {
    {"large", {1097, 828}, {0, 0, 1920, 1080}, {411, 126, 1097, 828}},
    {"exactly the window", {1097, 828}, {0, 0, 1097, 828}, {0, 0, 1097, 828}},
    {"1024 x 768", {1097, 828}, {0, 0, 1024, 768}, {0, 0, 1024, 768}},
    {"1024 x 768 below a panel", {1097, 828}, {0, 28, 1024, 740}, {0, 28, 1024, 740}},
    {"1024 x 768 right of a panel", {1097, 828}, {48, 0, 976, 768}, {48, 0, 976, 768}},
    {"wide but low", {1097, 828}, {0, 0, 1280, 770}, {91, 0, 1097, 770}},
    {"second screen, large", {1097, 828}, {1920, -200, 1600, 1000}, {2171, -114, 1097, 828}},
    {"second screen, small", {1097, 828}, {-1024, 0, 1024, 768}, {-1024, 0, 1024, 768}},
};

TEST(WindowPlacement, CentresWhereTheScreenHoldsTheWindowElseStartsAtTheFreeArea)
{
    for (const auto& row : placements) {
        const QRect placed = PlaceWindowFrame(row.frame, row.available);
        EXPECT_EQ(placed, row.placed) << row.screen;
        // Whatever the case, the placed frame never leaves the free area.
        EXPECT_TRUE(row.available.contains(placed)) << row.screen;
    }
}

// The screens of the child processes, as the offscreen platform is told them.
const char* const screenStepVariable = "VELMARRA_TEST_SCREEN_STEP";
// These names also go to the child process, which compares them to choose which checks to run.
const char* const smallScreenStep = "1024 x 768";
const char* const largeScreenStep = "1600 x 1000";

// Writes an offscreen platform configuration with a single screen of the given size. It then runs
// this same test program again, filtered to ScreenStep.InChildProcess, with the step name in the
// environment.
void RunScreenStep(const char* step, int width, int height)
{
    // The temporary folder is removed only when this function returns, after the child has
    // finished reading the configuration.
    QTemporaryDir folder;
    const QString configuration = folder.filePath(QStringLiteral("screen.json"));
    QFile file(configuration);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
    file.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform takes its screens from the configuration file named here.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + configuration);
    environment.insert(QString::fromLatin1(screenStepVariable), QString::fromLatin1(step));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ScreenStep.InChildProcess")});
    // The child process gets 60 seconds to finish.
    ASSERT_TRUE(child.waitForFinished(60000)) << step;
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << step << "\n" << output.toStdString();
    // Skipped tests also exit with 0, so the output must show one test that really passed.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << step << "\n" << output.toStdString();
}

TEST(WindowOnScreen, OnA1024x768ScreenEveryControlCanBeScrolledIntoView)
{
    RunScreenStep(smallScreenStep, 1024, 768);
}

TEST(WindowOnScreen, OnALargeScreenItIsCentredAtItsFullSizeAndNothingScrolls)
{
    RunScreenStep(largeScreenStep, 1600, 1000);
}

// The longest texts the mean-wave labels show: 15 significant digits and a point.
const char* const longValue = "3333.33333333333";

void Settle()
{
    // Three rounds of event handling, so that events posted while handling the earlier ones, such
    // as layout requests, are also handled.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
    }
}

// The controls a user reads or works, without the parts they are built of.
bool IsControl(const QWidget* widget)
{
    // Layouts, scroll bars and the widgets inside these controls are left out.
    return qobject_cast<const QLabel*>(widget) != nullptr || qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr || qobject_cast<const QGroupBox*>(widget) != nullptr ||
           qobject_cast<const QSlider*>(widget) != nullptr || qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
           qobject_cast<const QProgressBar*>(widget) != nullptr ||
           qobject_cast<const PagedBarChart*>(widget) != nullptr;
}

// Whether the control has the room its whole caption or content needs.
bool HasItsRoom(const QWidget* control)
{
    // A control whose height depends on its width, such as a wrapping label, must be at least as
    // tall as it needs at its present width.
    const QSize least = control->minimumSizeHint();
    if (control->hasHeightForWidth() && control->height() < control->heightForWidth(control->width())) {
        return false;
    }
    // A control whose minimum size hint is invalid passes on that check, but must still meet its
    // set minimum width and height.
    return (!least.isValid() || (control->width() >= least.width() && control->height() >= least.height())) &&
           control->width() >= control->minimumWidth() && control->height() >= control->minimumHeight();
}

QRect InWindow(const QWidget* widget, const TuserInterface& window)
{
    // The widget's rectangle in the window's own coordinates.
    return {widget->mapTo(&window, QPoint()), widget->size()};
}

void ShowLongMeanValues(TuserInterface& window)
{
    // The labels get the longest text they can show, so their room is checked at its widest.
    for (auto* label : {window.meanFrequencyShortLabel, window.meanLengthInSamplesShortLabel,
                        window.meanTStatesShortLabel, window.totalShortWaveLabel, window.meanFrequencyMediumLabel,
                        window.meanLengthInSamplesMediumLabel, window.meanTStatesMediumLabel,
                        window.totalMediumWaveLabel, window.meanFrequencyLongLabel, window.meanLengthInSamplesLongLabel,
                        window.meanTStatesLongLabel, window.totalLongWaveLabel, window.baudRate300Label,
                        window.baudRate1200Label}) {
        label->setText(QString::fromLatin1(longValue));
    }
}

// Every control of the strip and of each page lies whole in the window and has its room, once
// its page is shown and it is scrolled into view; on a large screen nothing needs scrolling.
void CheckEveryControlCanBeSeen(TuserInterface& window, bool withoutScrolling)
{
    // Only direct children of the window are checked here; the pages' contents are checked inside
    // their scroll areas below.
    for (auto* control : window.findChildren<QWidget*>()) {
        if (control->parentWidget() == &window && IsControl(control) && control->isVisible()) {
            EXPECT_TRUE(window.rect().contains(InWindow(control, window))) << control->objectName().toStdString();
            EXPECT_TRUE(HasItsRoom(control)) << control->objectName().toStdString();
        }
    }
    for (int index = 0; index < window.mainPageControl->count(); ++index) {
        // Each page is made current and left to settle, so that its layout and visibility are real
        // when checked.
        window.mainPageControl->setCurrentIndex(index);
        Settle();
        QWidget* page = window.mainPageControl->widget(index);
        QScrollArea* scroller = ScrollerOf(page);
        ASSERT_NE(scroller, nullptr) << page->objectName().toStdString();
        if (withoutScrolling) {
            EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible()) << page->objectName().toStdString();
            EXPECT_FALSE(scroller->verticalScrollBar()->isVisible()) << page->objectName().toStdString();
        }
        // The viewport stays in place while its content scrolls, so this rectangle is worked out
        // once for the whole page.
        const QRect shown = InWindow(scroller->viewport(), window);
        EXPECT_TRUE(window.rect().contains(shown)) << page->objectName().toStdString();
        for (auto* control : scroller->widget()->findChildren<QWidget*>()) {
            if (!IsControl(control) || !control->isVisible()) {
                continue;
            }
            const std::string name = page->objectName().toStdString() + " " + control->objectName().toStdString() +
                                     " " + control->metaObject()->className();
            EXPECT_TRUE(HasItsRoom(control)) << name;
            // A group may be wider than the page; what it holds is checked on its own.
            if (qobject_cast<QGroupBox*>(control) == nullptr) {
                // Scrolls with zero margins, so the control must fit inside the viewport exactly.
                scroller->ensureWidgetVisible(control, 0, 0);
                EXPECT_TRUE(shown.contains(InWindow(control, window))) << name;
            }
        }
    }
}

// The child's part of the screen tests.
using ScreenStep = WindowTest;

TEST_F(ScreenStep, InChildProcess)
{
    // In a normal run the variable is not set, so this test only does its work in the child
    // processes that RunScreenStep starts.
    const QByteArray step = qgetenv(screenStepVariable);
    if (step.isEmpty()) {
        GTEST_SKIP() << "runs only as the child process of a screen test";
    }
    // The window opens the sample file given as an argument, as it would from the command line.
    const auto window = MakeWindow({QStringLiteral(VELMARRA_SAMPLE)});
    window->show();
    ShowLongMeanValues(*window);
    Settle();
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                           << frame.height();
    // A frame that the platform draws around the window.
    EXPECT_NE(frame, window->geometry());
    if (step == smallScreenStep) {
        // On the small screen the frame takes the whole free area, as the placement table's 1024 x
        // 768 case places it.
        EXPECT_EQ(frame.topLeft(), available.topLeft());
        EXPECT_EQ(frame.size(), available.size());
        // The open-file button is at hand without scrolling.
        EXPECT_TRUE(window->rect().contains(InWindow(window->openCSWOrTAPFileButton, *window)));
        CheckEveryControlCanBeSeen(*window, false);
    } else {
        // The client area has a fixed size on a large screen.
        EXPECT_EQ(window->size(), QSize(1095, 807));
        // Rounding while centring may leave the centres up to 2 pixels apart.
        EXPECT_LE((frame.center() - available.center()).manhattanLength(), 2);
        CheckEveryControlCanBeSeen(*window, true);
    }
}

// How many pixels of a button, as drawn, are of a hue.
int PixelsOfHue(QWidget* button, bool (*ofHue)(const QColor&))
{
    // The button is drawn into an image in its current state.
    const QImage image = button->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += ofHue(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

bool Green(const QColor& colour)
{
    // A pixel counts as green only when green tops both red and blue by more than 40.
    return colour.green() - std::max(colour.red(), colour.blue()) > 40;
}

bool Red(const QColor& colour)
{
    // Red needs a margin of more than 60 over both green and blue.
    return colour.red() - std::max(colour.green(), colour.blue()) > 60;
}

using ColouredCaptions = WindowTest;

TEST_F(ColouredCaptions, AreDrawnOnlyWhileTheirButtonIsEnabled)
{
    const auto window = MakeWindow();
    window->show();
    window->mainPageControl->setCurrentWidget(window->TabSheet8);
    Settle();
    // More than 20 pixels are required, so that a few stray pixels do not count as a coloured
    // caption.
    EXPECT_GT(PixelsOfHue(window->tZXOpenBitBtn, Green), 20);
    EXPECT_EQ(PixelsOfHue(window->tZXCloseFileBitBtn, Red), 0);

    // The open-file button's caption loses its green and the close button's caption turns red.
    window->ShowTZXFileOpen();
    EXPECT_EQ(PixelsOfHue(window->tZXOpenBitBtn, Green), 0);
    EXPECT_GT(PixelsOfHue(window->tZXCloseFileBitBtn, Red), 20);

    window->ShowTZXFileClosed();
    EXPECT_GT(PixelsOfHue(window->tZXOpenBitBtn, Green), 20);
    EXPECT_EQ(PixelsOfHue(window->tZXCloseFileBitBtn, Red), 0);

    // The same while the whole window is disabled, as it is while a command runs.
    window->setEnabled(false);
    // When the window is disabled, the open button is drawn without green.
    EXPECT_EQ(PixelsOfHue(window->tZXOpenBitBtn, Green), 0);
}

} // namespace
