/*
 * Tests opening CSW and TAP files through the OpeningTest fixture: each case builds file bytes
 * with the test builders, writes them into the fixture's directory, opens them, and compares what
 * the fake program recorded (summary lines, callback names, bars) with the store's pulse list.
 * Hooks set on onEnterValueInChart let a test act at the moment the first bar arrives, to capture
 * what was already sent, change the file on disk or throw. FakeProgram_ns::Reset clears the
 * records between table cases so each case counts from zero. Many cases first open a good file, so
 * that an empty store after a refusal shows the earlier list was dropped, not kept.
 */
#include "OpenedFile.h"

#include "frame/TypeConversion.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using FakeProgram_ns::Program;
using namespace OpenedFile_ns;
using namespace TestSupport_ns;

using Lines = std::array<std::u16string, 12>;

// Copies the builders' pulse container into a PulseList, the type the recorded bars and stored
// pulses are compared as.
PulseList AsPulseList(const Pulses& pulses)
{
    return PulseList(pulses.begin(), pulses.end());
}

// Pulses for TAP version 1: pairs of short values, one byte each.
Pulses ShortTAPPairs(std::size_t pairs)
{
    Pulses pulses;
    for (std::size_t i = 0; i < pairs; ++i) {
        // Lengths run 4, 8, … 1000 and repeat every 250 pairs; both pulses of a pair are equal.
        const auto length = static_cast<std::uint32_t>(4 * (1 + i % 250));
        pulses.insert(pulses.end(), {length, length});
    }
    return pulses;
}

void AppendToFile(const std::u16string& path, const Bytes& bytes)
{
    // Append mode writes after the current end of the file, so a test can grow a file after its
    // pulses were counted at opening.
    std::ofstream file(std::filesystem::path(path), std::ios::binary | std::ios::app);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(OpeningTest, ZRLECSWFileGivesItsSummaryOneBarPerPulseAndThePulseList)
{
    const Pulses pulses{100, 200, 22050, 43800};
    CSWFile file = CSW2File(pulses, cswZRLE, 44100);
    file.minorVersion = 1;
    file.flags = cswFirstPulseHigh | cswCreatorSignatureFlag;
    file.encodingApplication = "ABCDEFGHIJKLMNOP";
    file.headerExtension = CSWHeaderExtension({{1, {0}}, {2, {'T', 'e', 's', 't', 'e', 'r'}}});
    const auto path = Write("game.csw", file.Build());

    // What the window had been sent when the first bar arrived.
    std::size_t fileInfosAtFirstBar = 0;
    std::vector<std::string> callsAtFirstBar;
    // The hook runs before each bar is appended, so an empty bar list marks the first bar; the
    // captured values show the summary and StartDataLoading were sent before any bar.
    Program().onEnterValueInChart = [&] {
        if (Program().bars.empty()) {
            fileInfosAtFirstBar = Program().fileInfos.size();
            callsAtFirstBar = Program().calls;
        }
    };
    ASSERT_EQ(Open(path), "");

    ASSERT_EQ(Program().fileInfos.size(), 1u);
    const Lines expected{path,
                         u"44100",
                         u"66150",
                         u"00 : 01.5",
                         u"4",
                         u"Even points are positive pulses",
                         u"RLE with ZLIB",
                         u"ABCDEFGHIJKLMNOP",
                         u"Tester",
                         u"2.1",
                         u"",
                         u""};
    EXPECT_EQ(Program().fileInfos[0].lines, expected);
    EXPECT_TRUE(Program().fileInfos[0].obsoleteInformation);
    EXPECT_EQ(fileInfosAtFirstBar, 1u);
    EXPECT_EQ(callsAtFirstBar, std::vector<std::string>{"StartDataLoading"});
    EXPECT_EQ(Program().calls, std::vector<std::string>{"StartDataLoading"});
    EXPECT_EQ(Program().bars, AsPulseList(pulses));
    EXPECT_EQ(StoredPulses(), AsPulseList(pulses));
    EXPECT_EQ(Store().GetSamplingRate(), 44100);
    EXPECT_EQ(Store().GetNumberOfPulses(), 4u);
    EXPECT_DOUBLE_EQ(Store().GetFileDuration(), 1.5);
    // Only the last three characters are cut, so the name keeps its trailing dot.
    EXPECT_EQ(Store().GetFileNameWithoutExtension(), path.substr(0, path.size() - 3));
}

TEST_F(OpeningTest, C64PALTAPFileGivesItsSummaryOneBarPerPulseAndThePulseList)
{
    // The pulses sum to 1970496 cycles, exactly two seconds at the 985248 rate the file reports.
    const Pulses pulses{400, 400, 984848, 984848};
    const auto path = Write("game.tap", TAPFileOf(1, pulses).Build());
    ASSERT_EQ(Open(path), "");

    ASSERT_EQ(Program().fileInfos.size(), 1u);
    const Lines expected{path, u"985248", u"1970496", u"00 : 02", u"4", u"",           u"RLE",
                         u"",  u"",       u"1",       u"Commodore 64",          u"PAL"};
    EXPECT_EQ(Program().fileInfos[0].lines, expected);
    EXPECT_FALSE(Program().fileInfos[0].obsoleteInformation);
    EXPECT_EQ(Program().calls, std::vector<std::string>{"StartDataLoading"});
    EXPECT_EQ(Program().bars, AsPulseList(pulses));
    EXPECT_EQ(StoredPulses(), AsPulseList(pulses));
    EXPECT_EQ(Store().GetSamplingRate(), 985248);
    EXPECT_DOUBLE_EQ(Store().GetFileDuration(), 2.0);
}

// Lines 5 to 11 and the flag, for files that differ in one header fact each.
TEST_F(OpeningTest, SummaryLinesFollowTheHeader)
{
    // Builds a CSW 2 RLE file at 22050 and applies one change to it before building.
    const auto csw = [](auto change) {
        CSWFile file = CSW2File({10, 20, 300}, cswRLE, 22050);
        change(file);
        return file.Build();
    };
    // Builds a TAP file with the given version, signature, machine and video bytes over two pulses
    // of 8.
    const auto tap = [](std::uint8_t version, std::uint8_t machine, std::uint8_t video, const char* signature) {
        TAPFile file = TAPFileOf(version, {8, 8}, signature);
        file.machine = machine;
        file.video = video;
        return file.Build();
    };
    const struct {
        const char* name;
        Bytes file;
        Lines lines; // 0 to 4 are not compared
        bool obsoleteInformation;
    } cases[] = {
        {"version 1.01.csw",
         CSW101File({10, 20, 300}, 22050).Build(),
         {u"", u"", u"", u"", u"", u"", u"RLE", u"", u"", u"1.1", u"", u""},
         false},
        {"first pulse low.csw",
         csw([](CSWFile&) {}),
         {u"", u"", u"", u"", u"", u"Odd points are positive pulses", u"RLE", u"", u"", u"2.0", u"", u""},
         false},
        {"minor version 200.csw",
         csw([](CSWFile& f) { f.minorVersion = 200; }),
         {u"", u"", u"", u"", u"", u"Odd points are positive pulses", u"RLE", u"", u"", u"2.-56", u"", u""},
         false},
        {"short application.csw",
         csw([](CSWFile& f) {
             f.flags = cswFirstPulseHigh | cswCreatorSignatureFlag;
             f.encodingApplication = "Rec 1.0";
             f.headerExtension = CreatorSignatureExtension("Me");
         }),
         {u"", u"", u"", u"", u"", u"Even points are positive pulses", u"RLE", u"Rec 1.0", u"Me", u"2.0", u"", u""},
         false},
        {"phase shift entry.csw",
         csw([](CSWFile& f) { f.headerExtension = CSWHeaderExtension({{1, {}}}); }),
         {u"", u"", u"", u"", u"", u"Odd points are positive pulses", u"RLE", u"", u"", u"2.0", u"", u""},
         true},
        {"c16 ntsc.tap",
         tap(0, 2, 1, tapC16Signature),
         {u"", u"", u"", u"", u"", u"", u"RLE", u"", u"", u"0", u"Commodore 16 and +4", u"NTSC"},
         false},
        {"vic20 pal.tap",
         tap(2, 1, 0, tapC64Signature),
         {u"", u"", u"", u"", u"", u"", u"RLE", u"", u"", u"2", u"Commodore VIC 20", u"PAL"},
         false},
        {"unknown ntsc2.tap",
         tap(1, 9, 2, tapC64Signature),
         {u"", u"", u"", u"", u"", u"", u"RLE", u"", u"", u"1", u"Unknown", u"NTSC2"},
         false},
    };
    // Reset before each case so fileInfos holds only this case's summary and index 0 is its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeProgram_ns::Reset();
        ASSERT_EQ(WriteAndOpen(c.name, c.file), "");
        ASSERT_EQ(Program().fileInfos.size(), 1u);
        const auto& info = Program().fileInfos[0];
        for (std::size_t line = 5; line < 12; ++line) {
            EXPECT_EQ(info.lines[line], c.lines[line]) << "line " << line;
        }
        EXPECT_EQ(info.obsoleteInformation, c.obsoleteInformation);
    }
}

TEST_F(OpeningTest, SamplesAndPulsesLinesCountTheWholeFile)
{
    const auto path = Write("rate.csw", CSW2File({1000000000, 1000000000, 1000000000}, cswRLE, 7).Build());
    ASSERT_EQ(Open(path), "");
    ASSERT_EQ(Program().fileInfos.size(), 1u);
    const auto& lines = Program().fileInfos[0].lines;
    EXPECT_EQ(lines[1], u"7");
    EXPECT_EQ(lines[2], u"3000000000");
    EXPECT_EQ(lines[4], u"3");
}

TEST_F(OpeningTest, TheReaderIsChosenByTheLastThreeCharactersOfTheName)
{
    // The reader is chosen from the last three characters in any case; "tapecsw" has no dot yet
    // opens as CSW, and the version line tells which reader ran.
    const Bytes csw = CSW2File({10, 20}).Build();
    const Bytes tap = TAPFileOf(1, {8, 8}).Build();
    const struct {
        const char* name;
        const Bytes& file;
        const char16_t* formatVersion; // "2.0" from the CSW reader, "1" from the TAP reader
    } opened[] = {
        {"a.csw", csw, u"2.0"}, {"a.Csw", csw, u"2.0"}, {"a.CSW", csw, u"2.0"}, {"tapecsw", csw, u"2.0"},
        {"a.tap", tap, u"1"},   {"a.TaP", tap, u"1"},   {"a.TAP", tap, u"1"},
    };
    for (const auto& c : opened) {
        SCOPED_TRACE(c.name);
        FakeProgram_ns::Reset();
        ASSERT_EQ(WriteAndOpen(c.name, c.file), "");
        ASSERT_EQ(Program().fileInfos.size(), 1u);
        EXPECT_EQ(Program().fileInfos[0].lines[9], c.formatVersion);
    }

    FakeProgram_ns::Reset();
    // The name decides the reader even when the contents are of the other format, so the refusal
    // comes from that reader's own check.
    EXPECT_EQ(WriteAndOpen("csw inside.tap", csw), "Doesn't appear to be a valid TAP file");
    EXPECT_EQ(WriteAndOpen("tap inside.csw", tap), "Doesn't appear to be a valid CSW file");
    EXPECT_TRUE(Program().fileInfos.empty());
}

TEST_F(OpeningTest, AnUnrecognisedNameLeavesTheStoreEmpty)
{
    // A good file is opened first, so the empty store afterwards shows a refused name dropped the
    // earlier list.
    ASSERT_EQ(WriteAndOpen("first.csw", CSW2File({10, 20}).Build()), "");
    const Bytes csw = CSW2File({10, 20}).Build();
    // The names have a trailing space, a two-letter suffix, or fewer than three characters; "ab",
    // "w" and "" do not exist on disk yet still get the extension message, so the name is checked
    // before any file is opened.
    const std::u16string names[] = {
        Write("a.wav", csw), Write("a.csw ", csw), Write("a.cs", csw), u"ab", u"w", u"",
    };
    for (const auto& name : names) {
        SCOPED_TRACE(TypeConversion_ns::NarrowString(name));
        FakeProgram_ns::Reset();
        EXPECT_EQ(Open(name), "Not a recognised file extention");
        EXPECT_TRUE(Program().fileInfos.empty());
        ExpectEmptyStore();
    }
}

TEST_F(OpeningTest, ABadHeaderGivesTheReadersMessageAndLeavesTheStoreEmpty)
{
    ASSERT_EQ(WriteAndOpen("first.tap", TAPFileOf(1, {8, 8}).Build()), "");
    CSWFile badVersion = CSW2File({10, 20});
    badVersion.majorVersion = 3;
    TAPFile badLength = TAPFileOf(1, {8, 8});
    badLength.dataLength = 5;
    // One pulse of 1000000001 makes the file carry a pulse over the allowed maximum.
    CSWFile tooLong = CSW2File({10, 1000000001, 20});
    const struct {
        const char* name;
        Bytes file;
        const char* text;
    } cases[] = {
        {"signature.csw", Bytes{'C', 'o', 'm'}, "Doesn't appear to be a valid CSW file"},
        {"version.csw", badVersion.Build(), "Not a supported version of CSW file format"},
        {"length.tap", badLength.Build(), "TAP file header data length wrong"},
        {"pulse.csw", tooLong.Build(), "A pulse is longer than the allowed maximum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeProgram_ns::Reset();
        EXPECT_EQ(WriteAndOpen(c.name, c.file), c.text);
        EXPECT_TRUE(Program().fileInfos.empty());
        EXPECT_TRUE(Program().bars.empty());
        ExpectEmptyStore();
    }
    // A file that does not exist gives "Could not open" followed by its narrowed path.
    const auto missing = directory.Path("missing.csw");
    EXPECT_EQ(Open(missing.u16string()), "Could not open " + missing.string());
    ExpectEmptyStore();

    // Both readers were closed: the same files open again once mended.
    EXPECT_EQ(WriteAndOpen("pulse.csw", CSW2File({10, 20}).Build()), "");
    EXPECT_EQ(WriteAndOpen("length.tap", TAPFileOf(1, {8, 8}).Build()), "");
}

// The files declare billions of pulses: the window hears nothing of them, and the store reserves
// no room for them.
TEST_F(OpeningTest, AFileCutInsideItsHeaderIsRefusedBeforeTheWindowHearsOfIt)
{
    // Each file is preceded by a good one; Reset then clears its records so an empty calls list
    // shows StartDataLoading was never sent for the cut file.
    for (const auto& file : {cswCutInsideHeaderExtension, cswFuzzedCutInsideHeaderExtension}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(WriteAndOpen("first.csw", CSW2File({10, 20}).Build()), "");
        FakeProgram_ns::Reset();
        EXPECT_EQ(WriteAndOpen("cut.csw", FromHex(file)), "File reading error");
        EXPECT_TRUE(Program().fileInfos.empty());
        EXPECT_TRUE(Program().calls.empty());
        EXPECT_TRUE(Program().bars.empty());
        ExpectEmptyStore();
    }
}

// Z-RLE data that inflate past five bytes a declared pulse, or far short of a count of two
// billion: the count is refused before the window hears of the file.
TEST_F(OpeningTest, ZRLEDataThatDoNotFitTheDeclaredCountAreRefusedBeforeTheWindowHearsOfThem)
{
    const struct {
        const char* name;
        std::uint32_t declared;
        const char* text;
    } cases[] = {
        {"past five bytes a declared pulse", 2, "Incorrect number of pulses by 2998"},
        {"two billion declared", 2000000000, "Incorrect number of pulses by -1999997000"},
    };
    // 3000 pulses of 70000 each; the message gives actual minus declared count: 3000 − 2 = 2998
    // and 3000 − 2000000000 = −1999997000.
    const Pulses pulses(3000, 70000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(WriteAndOpen("first.csw", CSW2File({10, 20}).Build()), "");
        FakeProgram_ns::Reset();
        CSWFile file = CSW2File(pulses, cswZRLE);
        file.declaredPulses = c.declared;
        EXPECT_EQ(WriteAndOpen("declared.csw", file.Build()), c.text);
        EXPECT_TRUE(Program().fileInfos.empty());
        EXPECT_TRUE(Program().calls.empty());
        EXPECT_TRUE(Program().bars.empty());
        ExpectEmptyStore();
    }
}

// A name that does not convert to a path is a file that cannot be opened; no name at all has a
// message of its own.
TEST_F(OpeningTest, NamesThatCannotBeFilePaths)
{
    std::u16string unpaired = directory.Path("tape").u16string();
    // Without a low surrogate after it the name cannot become a path, yet the message still shows
    // the narrowed name.
    unpaired += static_cast<char16_t>(0xD83D); // a high surrogate with no low one after it
    unpaired += u".csw";
    EXPECT_EQ(Open(unpaired), "Could not open " + TypeConversion_ns::NarrowString(unpaired));
    ExpectEmptyStore();
    // A null name gets its own message and leaves the store and summaries untouched.
    EXPECT_EQ(std::string(FileInformationProxy::ProcessFileOpening(nullptr)), "No file name given");
    ExpectEmptyStore();
    EXPECT_TRUE(Program().fileInfos.empty());
}

TEST_F(OpeningTest, ASecondFileReplacesTheFirst)
{
    ASSERT_EQ(WriteAndOpen("first.csw", CSW2File({10, 20, 30, 40, 50}).Build()), "");
    ASSERT_EQ(WriteAndOpen("second.tap", TAPFileOf(1, {8, 8}).Build()), "");
    // Only the second file's two pulses and its TAP rate remain; nothing of the five CSW pulses is
    // kept.
    EXPECT_EQ(StoredPulses(), (PulseList{8, 8}));
    EXPECT_EQ(Store().GetNumberOfPulses(), 2u);
    EXPECT_EQ(Store().GetSamplingRate(), 985248);
}

TEST_F(OpeningTest, AFileWithoutPulsesOpensWithAnEmptyPulseList)
{
    // Each empty file still sends a summary with count "0" and duration "00 : 00" and a
    // StartDataLoading call, but no bars.
    for (const auto& [name, file] : {std::pair{"empty rle.csw", CSW2File({}, cswRLE).Build()},
                                     std::pair{"empty zrle.csw", CSW2File({}, cswZRLE).Build()},
                                     std::pair{"empty.tap", TAPFileOf(1, {}).Build()}}) {
        SCOPED_TRACE(name);
        FakeProgram_ns::Reset();
        ASSERT_EQ(WriteAndOpen(name, file), "");
        ASSERT_EQ(Program().fileInfos.size(), 1u);
        EXPECT_EQ(Program().fileInfos[0].lines[4], u"0");
        EXPECT_EQ(Program().fileInfos[0].lines[3], u"00 : 00");
        EXPECT_EQ(Program().calls, std::vector<std::string>{"StartDataLoading"});
        EXPECT_TRUE(Program().bars.empty());
        EXPECT_EQ(Store().GetNumberOfPulses(), 0u);
        EXPECT_TRUE(StoredPulses().empty());
    }
}

// The file changes on disk once the window has its first bar, so that loading finds other
// pulses than the count made while opening.
TEST_F(OpeningTest, FailuresWhileThePulsesLoadLeaveTheStoreEmpty)
{
    const Pulses pulses = ShortTAPPairs(20000); // 20000 data bytes, more than the file buffer holds
    Bytes cutInsideALongValue = TAPData(1, pulses);
    // The zero at data offset 15000 starts a long value whose length bytes are written after it.
    cutInsideALongValue[15000] = 0; // a long value that loses its length bytes
    cutInsideALongValue[15001] = 0x10;
    cutInsideALongValue[15002] = 0x00;
    cutInsideALongValue[15003] = 0x00;
    TAPFile misformed = TAPFileOf(1, {});
    misformed.data = cutInsideALongValue;
    const struct {
        const char* name;
        Bytes file;
        std::function<void(const std::u16string&)> change;
        const char* text;
    } cases[] = {
        {"grown.tap", TAPFileOf(1, pulses).Build(), [](const std::u16string& path) { AppendToFile(path, {1, 2, 3}); },
         "Incorrect number of pulses by 6"},
        {"cut.tap", TAPFileOf(1, pulses).Build(),
         [](const std::u16string& path) { std::filesystem::resize_file(std::filesystem::path(path), 20 + 15000); },
         "Incorrect number of pulses by -10000"},
        {"grown.csw", CSW101File(pulses).Build(),
         [](const std::u16string& path) { AppendToFile(path, {9, 0, 1, 2, 3, 0}); },
         "Incorrect number of pulses by 2"},
        {"grown version 2.csw", CSW2File(pulses).Build(),
         [](const std::u16string& path) { AppendToFile(path, {9}); }, "Incorrect number of pulses by 1"},
        {"misformed.tap", misformed.Build(),
         [](const std::u16string& path) { std::filesystem::resize_file(std::filesystem::path(path), 20 + 15001); },
         "TAP file is misformed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeProgram_ns::Reset();
        const auto path = Write(c.name, c.file);
        // The change happens while the first bar arrives, after the count made at opening, so
        // loading meets data that disagree with that count.
        Program().onEnterValueInChart = [&] {
            if (Program().bars.empty()) {
                c.change(path);
            }
        };
        EXPECT_EQ(Open(path), c.text);
        // The summary and at least one bar were sent before the failure, yet the store ends empty.
        EXPECT_EQ(Program().fileInfos.size(), 1u);
        EXPECT_FALSE(Program().bars.empty());
        ExpectEmptyStore();
    }
}

// A throw that is not a std::exception gives the generic message, a runtime_error its own; opening
// the same path again afterwards succeeds, so the reader was closed after the failure.
TEST_F(OpeningTest, AnExceptionFromTheWindowWhileLoadingClosesTheReader)
{
    const struct {
        const char* name;
        Bytes file;
        std::function<void()> fail;
        const char* text;
    } cases[] = {
        {"a.csw", CSW2File({10, 20, 30}, cswZRLE).Build(), [] { throw 42; }, "Unexpected error of unknown kind"},
        {"a.tap", TAPFileOf(1, {8, 8, 12, 12}).Build(), [] { throw 42; }, "Unexpected error of unknown kind"},
        {"b.csw", CSW101File({10, 20, 30}).Build(), [] { throw std::runtime_error("window failed"); },
         "window failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeProgram_ns::Reset();
        const auto path = Write(c.name, c.file);
        bool failed = false;
        // The flag makes the hook throw only once, so the second Open of the same path loads
        // normally.
        Program().onEnterValueInChart = [&] {
            if (!failed) {
                failed = true;
                c.fail();
            }
        };
        EXPECT_EQ(Open(path), c.text);
        ExpectEmptyStore();
        EXPECT_EQ(Open(path), "");
        EXPECT_GT(Store().GetNumberOfPulses(), 0u);
    }
}

} // namespace
