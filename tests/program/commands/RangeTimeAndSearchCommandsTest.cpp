/*
 * Drives the command window's range labels, go-to-time edit and pulse and gap searches through its
 * widgets, and checks the labels, chart page and messages that each action leaves. Each fixture
 * opens a file whose pulse lengths make every expected value a whole number of samples or points,
 * so the expected texts can be worked out by hand. Each check reads only the messages raised since
 * the previous TakeMessages, so a test can tell that an action raised none or exactly one. Pages
 * hold 50 points each: page n shows points 50(n-1) to 50n-1, and a search starts at the first
 * point of the next page.
 */
#include "frame/ConvertSecondsToViewingFormat.h"
#include "program/commands/PulseSearchCommand.h"
#include "program/window/NumberTexts.h"
#include "tests/program/commands/CommandWindowTest.h"

#include <QLocale>
#include <QTabWidget>

#include <clocale>

namespace {

using namespace TestSupport_ns;

class RangeTimeAndSearchCommands : public CommandWindowTest {
protected:
    // Only sets the text: the edit checks its value as it changes, so an out-of-range time is
    // reported without any button click.
    static void TypeTime(TuserInterface& window, const char* text)
    {
        window.timeMaskEdit->setText(QString::fromLatin1(text));
    }

    // Types first and then clicks, so the text check of TypeTime has run before the go-to command
    // reads the edit.
    static void GoToTime(TuserInterface& window, const char* text)
    {
        TypeTime(window, text);
        window.goToTimeButton->click();
    }

    // Formats seconds with the same conversion the window uses for its time label, so long times
    // need not be written out by hand.
    static QString ViewingText(double seconds)
    {
        return QString::fromStdU16String(GlobalTypes_ns::ConvertSecondsToViewingFormat(seconds).GetText());
    }

    // Checks the four range labels together; seconds come as a QString because most are built with
    // FloatToStr.
    static void ExpectRangeLabels(const TuserInterface& window, const char* pulses, const char* bytes,
                                  const QString& seconds, const char* samples)
    {
        EXPECT_EQ(window.totalInRangeLabel->text(), QString::fromLatin1(pulses));
        EXPECT_EQ(window.totalBytesLabel->text(), QString::fromLatin1(bytes));
        EXPECT_EQ(window.secondsInRangeLabel->text(), seconds);
        EXPECT_EQ(window.samplesInRangeLabel->text(), QString::fromLatin1(samples));
    }
};

TEST_F(RangeTimeAndSearchCommands, ARangeShowsItsPulsesBytesSecondsAndSamples)
{
    // Pulse 0 lasts 1 sample, pulse 1 lasts 30 and pulses 2 to 31 last 10 each, so each range
    // below has a different sample total.
    Pulses pulses{1, 30};
    pulses.insert(pulses.end(), 30, 10);
    const auto window = OpenedCSW(pulses);

    // A pulse counts as one sixteenth of a byte: 1 pulse gives 0.0625 and 24 pulses give 1.5. The
    // seconds of a single sample at 44100 Hz are written out in full.
    SelectRange(*window, 0, 0);
    ExpectRangeLabels(*window, "1", "0.0625", QStringLiteral("0.0000226757369614512"), "1");
    SelectRange(*window, 1, 1);
    ExpectRangeLabels(*window, "1", "0.0625", FloatToStr(30.0 / 44100), "30");
    // Points 2 to 25 are 24 pulses of 10 samples: 240 samples.
    SelectRange(*window, 2, 25);
    ExpectRangeLabels(*window, "24", "1.5", FloatToStr(240.0 / 44100), "240");
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(RangeTimeAndSearchCommands, AReversedRangeShowsNotARange)
{
    const auto window = OpenedCSW(Pulses(20, 10));
    // A valid range is selected first, so the reversed one must clear labels that already held
    // values.
    SelectRange(*window, 4, 4);
    SelectRange(*window, 5, 3);
    ExpectRangeLabels(*window, "Not a range", "", QString(), "");
    EXPECT_TRUE(TakeMessages().isEmpty());
}

// 200 pulses of 10 samples at 1000 Hz: 2 seconds, every pulse end an exact time.
class TimeCommands : public RangeTimeAndSearchCommands {
protected:
    std::unique_ptr<TuserInterface> OpenedTwoSeconds() { return OpenedCSW(Pulses(200, 10), 1000); }
};

TEST_F(TimeCommands, ATimeAtOrBeyondTheEndIsRefusedAndTheEditReset)
{
    const auto window = OpenedTwoSeconds();
    // 1.99999 s lies inside the last pulse, which ends at exactly 2 s, so the text is accepted as
    // typed.
    TypeTime(*window, "0001.99999");
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_EQ(window->timeMaskEdit->displayText(), QStringLiteral("0001.99999"));

    // The end of the file counts as out of range, as does anything past it; each refusal raises
    // one message and puts the edit back to zero.
    for (const char* text : {"0002.00000", "0002.50000", "9999.99999"}) {
        TypeTime(*window, text);
        EXPECT_EQ(TakeMessages(), QStringList{QStringLiteral("Go to time edit box value out of range")}) << text;
        EXPECT_EQ(window->timeMaskEdit->displayText(), QStringLiteral("0000.00000")) << text;
        EXPECT_TRUE(window->isEnabled());
    }
}

TEST_F(TimeCommands, GoingToATimeShowsThePageOfThePulsePlayingThen)
{
    const auto window = OpenedTwoSeconds();
    // Starting on page 3 shows that going to time zero really moves the chart.
    window->pulsesChart->SetPage(3);
    GoToTime(*window, "0000.00000");
    EXPECT_EQ(window->pulsesChart->Page(), 1);

    // Each pulse lasts 0.01 s and a time exactly at a pulse end belongs to that pulse: 0.5 s ends
    // point 49, still on page 1, while 0.50001 s falls in point 50 on page 2.
    const std::pair<const char*, int> cases[] = {
        {"0000.50000", 1}, // the end of point 49
        {"0000.50001", 2}, // inside point 50
        {"0001.00000", 2}, // the end of point 99
        {"0001.00001", 3},
        {"0001.99999", 4},
    };
    for (const auto& [time, page] : cases) {
        GoToTime(*window, time);
        EXPECT_EQ(window->pulsesChart->Page(), page) << time;
    }
    // The last case went to page 4, which starts at point 150, 1500 samples at 1000 Hz: 1.5 s.
    EXPECT_EQ(window->timeLabel->text(), QStringLiteral("00 : 01.5"));
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(TimeCommands, TheTimeEditReadsAPointUnderADecimalCommaLocale)
{
    const auto window = OpenedTwoSeconds();
    // Sets the C library locale; when that locale is missing the test is skipped instead of
    // running under the usual one.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    }
    // A default-constructed QLocale holds the current default, kept here so it can be restored.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // 1.00001 s lies inside point 100, the first point of page 3.
    GoToTime(*window, "0001.00001");
    const int page = window->pulsesChart->Page();
    // Under a decimal comma this text must still read as just under 2 s and raise no out-of-range
    // message.
    TypeTime(*window, "0001.99999");
    const QStringList messages = TakeMessages();

    // Both locales go back to their earlier settings before the checks, so later tests run under
    // the C locale whatever these checks find.
    QLocale::setDefault(previous);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(page, 3);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(window->timeMaskEdit->displayText(), QStringLiteral("0001.99999"));
}

TEST_F(TimeCommands, TheTimeLabelShowsWhenThePageStarts)
{
    // 7000 pulses of 10 samples at 1000 Hz: 70 seconds.
    const auto window = OpenedCSW(Pulses(7000, 10), 1000);
    // The text shown on opening has its own shape, with no minutes field.
    EXPECT_EQ(window->timeLabel->text(), QStringLiteral("00.00"));
    // Page 2 starts at point 50, 500 samples at 1000 Hz: 0.5 s.
    window->nextPage->click();
    EXPECT_EQ(window->timeLabel->text(), QStringLiteral("00 : 00.5"));
    window->previousPage->click();
    EXPECT_EQ(window->timeLabel->text(), QStringLiteral("00 : 00"));
    // Point 6550 starts at 65.5 seconds.
    window->pointMaskEdit->setText(FormatPointNumber(6550));
    window->goToPointButton->click();
    // Point 6550 is the first point of its page, so the page starts at the point's own start,
    // shown as 1 minute and 5.5 seconds.
    EXPECT_EQ(window->timeLabel->text(), QStringLiteral("01 : 05.5"));
    EXPECT_TRUE(TakeMessages().isEmpty());
}

// 400 pulses of about 8.4 million cycles: 3.4 * 10^9 cycles, past 2^31.
TEST_F(TimeCommands, ALongTAPFileShowsTimesWithoutWrapping)
{
    Pulses pulses;
    // Each pair sums to 16777215 cycles, and 200 pairs give 3,355,443,000 cycles.
    for (int pair = 0; pair < 200; ++pair) {
        pulses.insert(pulses.end(), {8388607, 8388608});
    }
    const auto window = OpenedWindow("long.tap", TAPFileOf(1, pulses).Build());
    ASSERT_EQ(window->pulsesChart->BarCount(), 400u);
    const double rate = window->samplingRateLabel->text().toDouble();
    // The rate is read back from the window, and the expected seconds below divide cycles by it.
    ASSERT_EQ(rate, 985248.0);
    constexpr std::uint64_t pairCycles = 16777215;

    SelectRange(*window, 0, 399);
    // The whole file is 400 pulses: 25 bytes at 16 pulses a byte, and about 3405.68 s.
    ExpectRangeLabels(*window, "400", "25", FloatToStr(static_cast<double>(200 * pairCycles) / rate), "2147483647");
    EXPECT_GT(window->secondsInRangeLabel->text().toDouble(), 3405.0);
    SelectRange(*window, 398, 399);
    ExpectRangeLabels(*window, "2", "0.125", FloatToStr(static_cast<double>(pairCycles) / rate), "16777215");

    // Page 8 starts at point 350, after 175 pairs: about 2979.97 s, that is 49 minutes and 39.97
    // seconds.
    window->pulsesChart->SetPage(8);
    EXPECT_EQ(window->timeLabel->text(), ViewingText(static_cast<double>(175 * pairCycles) / rate));
    EXPECT_TRUE(window->timeLabel->text().startsWith(QStringLiteral("49 : ")));

    // 3000 seconds are 176.17 pairs of pulses: point 352 plays then.
    GoToTime(*window, "3000.00000");
    EXPECT_EQ(window->pulsesChart->Page(), 8);
    // 100 s is about 5.87 pairs, so the point playing then is 11, on page 1.
    GoToTime(*window, "0100.00000");
    EXPECT_EQ(window->pulsesChart->Page(), 1);
    // The file lasts about 3405.68 s, so 3405 lies inside it and 3406 past its end.
    TypeTime(*window, "3405.00000");
    EXPECT_TRUE(TakeMessages().isEmpty());
    TypeTime(*window, "3406.00000");
    EXPECT_EQ(TakeMessages(), QStringList{QStringLiteral("Go to time edit box value out of range")});
}

// 250 pulses of 10 samples: five pages. Outside the bounds 6 to 12 lie points 30 and 130; points
// 60 and 70 have the length of a bound.
class PulseSearch : public RangeTimeAndSearchCommands {
protected:
    std::unique_ptr<TuserInterface> OpenedSearchFile()
    {
        Pulses pulses(250, 10);
        pulses[30] = 3;
        pulses[60] = 12;
        pulses[70] = 6;
        pulses[130] = 20;
        return OpenedCSW(pulses);
    }
};

TEST_F(PulseSearch, FindsTheNextPulseOutsideTheBoundsFromTheNextPage)
{
    const auto window = OpenedSearchFile();
    // The search starts from the find-values tab and must switch to the graphical display when it
    // finds a pulse.
    window->mainPageControl->setCurrentWidget(window->findValuesTabSheet);
    // From page 1 the search starts at point 50, so point 30 is passed over; points 60 and 70
    // equal a bound and do not count, so point 130 on page 3 is found.
    window->findPulseButton->click();
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_EQ(window->pulsesChart->Page(), 3);
    EXPECT_EQ(window->mainPageControl->currentWidget(), window->graphicalDisplayTabSheet);
    // Page 3 starts after the first 100 pulses, 991 samples.
    EXPECT_EQ(window->timeLabel->text(), ViewingText(991.0 / 44100));

    // From page 3 the search covers points 150 to 249, where every pulse is 10, so nothing is
    // found and the page stays.
    window->findPulseButton->click();
    EXPECT_EQ(TakeMessages(), QStringList{QStringLiteral("Pulse not found")});
    EXPECT_EQ(window->pulsesChart->Page(), 3);
    EXPECT_TRUE(window->isEnabled());

    // With the upper bound at 9 every pulse of 10 lies outside; from page 4 the search covers the
    // last page only.
    window->searchingGreaterThanMaskEdit->setText(QStringLiteral("009"));
    window->findPulseButton->click();
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_EQ(window->pulsesChart->Page(), 4);
    window->findPulseButton->click();
    EXPECT_EQ(window->pulsesChart->Page(), 5);
    // From page 5 the start would be point 250, one past the last point 249, so the command
    // refuses before searching.
    window->findPulseButton->click();
    EXPECT_EQ(TakeMessages(), QStringList{QStringLiteral("Point not in the file range")});
    EXPECT_EQ(window->pulsesChart->Page(), 5);
}

TEST(PulseSearchStart, IsTheFirstPointOfTheNextPageAtEveryPointNumber)
{
    // The start is the page's first point plus 50, except that it stops at 4294967295 instead of
    // wrapping: 4294967250 plus 50 would pass 2^32 - 1.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {0, 50},
        {2147483600u, 2147483650u},
        {4294967200u, 4294967250u},
        // The last possible page: past the largest point number, so past every file's end.
        {4294967250u, 4294967295u},
    };
    for (const auto& [firstOfPage, start] : cases) {
        EXPECT_EQ(Commands_ns::PulseSearchCommand::StartAfterPage(firstOfPage), start) << firstOfPage;
    }
}

TEST_F(PulseSearch, EqualBoundsAreRefused)
{
    const auto window = OpenedSearchFile();
    // An upper bound of 6 equals the lower bound; the command refuses and leaves the chart on page
    // 1.
    window->searchingGreaterThanMaskEdit->setText(QStringLiteral("006"));
    window->findPulseButton->click();
    EXPECT_EQ(TakeMessages(),
              QStringList{QStringLiteral("Upper bound pulse length is not greater than the lower bound pulse length")});
    EXPECT_EQ(window->pulsesChart->Page(), 1);
}

TEST_F(PulseSearch, FindsTheNextGapColouredPulseFromTheNextPage)
{
    const auto window = OpenedSearchFile();
    // Newly loaded bars have the gap colour.
    window->findGapButton->click();
    EXPECT_TRUE(TakeMessages().isEmpty());
    // From page 1 the search starts at point 50, which is still gap-coloured, so it lands on page
    // 2.
    EXPECT_EQ(window->pulsesChart->Page(), 2);

    // With points 100 to 169 recoloured, the search from page 2 starts at point 100 and the first
    // gap-coloured point is 170, on page 4.
    window->SetColourToPoints({100, 170}, 0x808080);
    window->findGapButton->click();
    EXPECT_EQ(window->pulsesChart->Page(), 4);

    // Now only points 0 to 99 keep the gap colour: from page 1 the search finds point 50 again,
    // and from page 2 it finds nothing and leaves the page as it is.
    window->SetColourToPoints({170, 250}, 0x808080);
    window->pulsesChart->SetPage(1);
    window->findGapButton->click();
    EXPECT_EQ(window->pulsesChart->Page(), 2);
    window->findGapButton->click();
    EXPECT_EQ(TakeMessages(), QStringList{QStringLiteral("Gap pulse not found")});
    EXPECT_EQ(window->pulsesChart->Page(), 2);

    // Page 5 is the last page, so the next page would start past the file.
    window->pulsesChart->SetPage(5);
    window->findGapButton->click();
    EXPECT_EQ(TakeMessages(), QStringList{QStringLiteral("Point not in the file range")});
    EXPECT_TRUE(window->isEnabled());
}

} // namespace
