/*
 * Checks that the bar colour of every point of the opened pulse file is saved to, and loaded back
 * from, a colours file beside it with the .col extension. The file holds a little-endian 32-bit
 * point count followed by one 32-bit colour per point, gzip-compressed; Content builds such
 * content and Decompressed reads a file back. Each test opens a pulse file in the fixture's
 * temporary folder, sets Program().barColours and calls the proxy. It then checks the returned
 * text, the Start and Finish calls that bracket every save and load, the colour sequences a load
 * sends, and which files the folder holds.
 */
#include "fake_program/FakeProgram.h"
#include "file_information/OpenedFile.h"
#include "platform/AddressSanitizer.h"
#include "pulses_information/PulseColours.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using FakeProgram_ns::Program;
using TestSupport_ns::Bytes;
using TestSupport_ns::CSW2File;
using TestSupport_ns::Pulses;
using UserInterfaceFacade_ns::ColourAndLength;
namespace Proxy = PulsesInformation_ns::PulseColourSettingProxy;
using Runs = std::vector<ColourAndLength>;
using Calls = std::vector<std::string>;

constexpr TColor yellow = 0x00FFFF;
constexpr TColor red = 0x0000FF;

// The decompressed content of a gzip file.
Bytes Decompressed(const std::filesystem::path& path)
{
    Bytes bytes;
    const gzFile file = gzopen(path.c_str(), "rb");
    // A file that cannot be opened is recorded as a failure and gives empty bytes, so the
    // comparison that follows fails too.
    if (file == nullptr) {
        ADD_FAILURE() << "cannot open " << path;
        return bytes;
    }
    std::uint8_t buffer[4096];
    // gzread returns 0 at the end and a negative count on error; either ends the loop.
    for (int count; (count = gzread(file, buffer, sizeof buffer)) > 0;) {
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
    gzclose(file);
    return bytes;
}

void WriteGzip(const std::filesystem::path& path, const Bytes& content)
{
    const gzFile file = gzopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // Empty content writes nothing, but the close must still succeed.
    if (!content.empty()) {
        ASSERT_EQ(gzwrite(file, content.data(), static_cast<unsigned>(content.size())),
                  static_cast<int>(content.size()));
    }
    ASSERT_EQ(gzclose(file), Z_OK);
}

// The content of a colours file: the count, then the colours.
Bytes Content(std::uint32_t count, const std::vector<TColor>& colours)
{
    // The count is written as given, so files whose count disagrees with their colours or with the
    // opened file can be built.
    Bytes bytes;
    TestSupport_ns::AppendUInt32LE(bytes, count);
    for (const TColor colour : colours) {
        TestSupport_ns::AppendUInt32LE(bytes, static_cast<std::uint32_t>(colour));
    }
    return bytes;
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path().filename());
    }
    // Names only, sorted, so equal listings show that no extra or temporary file was left behind,
    // whatever order the directory gives.
    std::sort(files.begin(), files.end());
    return files;
}

class PointColoursFile : public OpenedFile_ns::OpeningTest {
protected:
    // Opens a pulse file of count pulses in the test's folder.
    void OpenPulses(std::size_t count, const std::string& name = "game.csw")
    {
        ASSERT_EQ(WriteAndOpen(name, CSW2File(Pulses(count, 7)).Build()), "");
        // Clearing leaves only the calls of the test's own save or load to compare.
        Program().calls.clear();
    }

    std::filesystem::path ColoursFile() const { return directory.Path("game.col"); }
};

TEST_F(PointColoursFile, SavingWritesTheCountAndEveryColourAndLoadingPutsThemBack)
{
    // Some colours have the top byte set, so all 32 bits must survive the round trip.
    const std::vector<TColor> colours{yellow,   yellow,   red,     0x808080, 0xFF0000, 0xFFFF00,
                                      0x800000, 0x008080, 0x00FF00, 0xFF00FF, 0x800080, 0x000000,
                                      0x7F123456, static_cast<TColor>(0xFF0000FF), 0xFFFFFF, 0xFFFFFF};
    OpenPulses(colours.size());
    Program().barColours = colours;
    EXPECT_STREQ(Proxy::SavePointColours(), "");
    EXPECT_EQ(Decompressed(ColoursFile()), Content(16, colours));
    EXPECT_EQ(Program().calls, (Calls{"StartSavingPointColours", "FinishWithUsingPointColours"}));

    Program().barColours.assign(colours.size(), yellow);
    Program().calls.clear();
    EXPECT_STREQ(Proxy::LoadPointColours(), "");
    EXPECT_EQ(Program().barColours, colours);
    EXPECT_EQ(Program().calls, (Calls{"StartLoadingPointColours", "FinishWithUsingPointColours"}));
    ASSERT_EQ(Program().colourSequences.size(), 1u);
    EXPECT_EQ(Program().colourSequences[0].startPoint, 0u);
    // Sixteen colours with two pairs of equal neighbours, yellow at the start and white at the
    // end, load as 14 runs.
    EXPECT_EQ(Program().colourSequences[0].runs.size(), 14u);
    EXPECT_EQ(Program().colourSequences[0].runs.front(), (ColourAndLength{yellow, 2}));
    EXPECT_EQ(Program().colourSequences[0].runs.back(), (ColourAndLength{0xFFFFFF, 2}));
}

TEST_F(PointColoursFile, EqualNeighboursLoadAsOneRun)
{
    OpenPulses(3);
    WriteGzip(ColoursFile(), Content(3, {0, 0, red}));
    EXPECT_STREQ(Proxy::LoadPointColours(), "");
    // Each load sends one sequence, so the second load's sequence is at index 1; colour 0 forms a
    // run like any other.
    EXPECT_EQ(Program().colourSequences.at(0).runs, (Runs{{0, 2}, {red, 1}}));
    WriteGzip(ColoursFile(), Content(3, {red, red, red}));
    EXPECT_STREQ(Proxy::LoadPointColours(), "");
    EXPECT_EQ(Program().colourSequences.at(1).runs, (Runs{{red, 3}}));
}

TEST_F(PointColoursFile, ASecondSaveReplacesTheFirstWithTheModeOfANewFile)
{
    OpenPulses(3);
    Program().barColours = {red, red, red};
    ASSERT_STREQ(Proxy::SavePointColours(), "");
    ::chmod(ColoursFile().c_str(), 0600);
    Program().barColours = {0, yellow, 0};
    const mode_t previous = ::umask(027);
    EXPECT_STREQ(Proxy::SavePointColours(), "");
    ::umask(previous);
    EXPECT_EQ(Decompressed(ColoursFile()), Content(3, {0, yellow, 0}));
    struct stat status {};
    ASSERT_EQ(::stat(ColoursFile().c_str(), &status), 0);
    // 0640 is the mode of a file newly created under umask 027, not the 0600 of the old one, so
    // the second save makes a new file rather than rewriting the first.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(FilesIn(directory.Path("")), (std::vector<std::filesystem::path>{"game.col", "game.csw"}));
}

TEST_F(PointColoursFile, FilesThatDoNotFitTheOpenedFileColourNothing)
{
    OpenPulses(3);
    const Bytes threeColours = Content(3, {red, 0, red});
    struct Case {
        const char* name;
        Bytes content;
        const char* text;
    };
    std::vector<Case> cases{
        {"another point count", Content(4, {red, 0, red, 0}), "File header has an incorrect number of point colours"},
        {"no header", {}, "File header has an incorrect number of point colours"},
        {"header of three bytes", {3, 0, 0}, "File header has an incorrect number of point colours"},
        {"one colour too few", Content(3, {red, 0}), "Incorrect number of point colours read from file"},
        {"one colour too many", Content(3, {red, 0, red, 0}), "Incorrect number of point colours read from file"},
        {"a colour cut short", Content(3, {red, 0, 0, 1}), "Incorrect number of point colours read from file"},
    };
    // Far more colours than points: the reading stops at the first colour too many.
    cases.push_back({"a million colours", Content(3, std::vector<TColor>(1000000, red)),
                     "Incorrect number of point colours read from file"});
    // The last colour is also cut short, which must not change the message.
    cases.back().content.resize(cases.back().content.size() - 2);
    for (const auto& entry : cases) {
        WriteGzip(ColoursFile(), entry.content);
        Program().calls.clear();
        EXPECT_STREQ(Proxy::LoadPointColours(), entry.text) << entry.name;
        // Even a failed load calls Start and then Finish.
        EXPECT_EQ(Program().calls, (Calls{"StartLoadingPointColours", "FinishWithUsingPointColours"})) << entry.name;
    }
    // No failed load sent a sequence or changed a bar.
    EXPECT_TRUE(Program().colourSequences.empty());
    EXPECT_EQ(Program().barColours, std::vector<TColor>(3, yellow));

    std::filesystem::remove(ColoursFile());
    EXPECT_STREQ(Proxy::LoadPointColours(), "The colours file could not be opened");
    // A missing file still ends with the Finish call.
    EXPECT_EQ(Program().calls.back(), "FinishWithUsingPointColours");
}

TEST_F(PointColoursFile, BytesAfterTheLastColourAndUncompressedFilesAreRead)
{
    OpenPulses(2);
    for (std::size_t extra = 1; extra <= 3; ++extra) {
        Bytes content = Content(2, {red, 0});
        // One to three bytes after the last colour, fewer than a whole colour, do not fail the
        // load.
        content.resize(content.size() + extra, 0xAB);
        WriteGzip(ColoursFile(), content);
        EXPECT_STREQ(Proxy::LoadPointColours(), "") << extra;
    }
    // WriteFile stores the bytes without gzip, and the load must read them as they are.
    directory.WriteFile("game.col", Content(2, {0, red}));
    EXPECT_STREQ(Proxy::LoadPointColours(), "");
    EXPECT_EQ(Program().barColours, (std::vector<TColor>{0, red}));
}

TEST_F(PointColoursFile, AStoreWithoutPointsSavesTheCountAlone)
{
    OpenPulses(0);
    EXPECT_STREQ(Proxy::SavePointColours(), "");
    // With zero points the file is the 4-byte count 0 alone, and loading it sends one sequence
    // with no runs.
    EXPECT_EQ(Decompressed(ColoursFile()), (Bytes{0, 0, 0, 0}));
    EXPECT_STREQ(Proxy::LoadPointColours(), "");
    EXPECT_TRUE(Program().colourSequences.at(0).runs.empty());
}

TEST_F(PointColoursFile, WithoutAnOpenedFileNothingIsWritten)
{
    // Opening a file that does not exist fails, so the proxy has no opened file to work from.
    EXPECT_NE(OpenedFile_ns::Open(directory.Path("missing.csw").u16string()), "");
    EXPECT_STRNE(Proxy::SavePointColours(), "");
    EXPECT_STRNE(Proxy::LoadPointColours(), "");
    EXPECT_EQ(Program().calls, (Calls{"StartSavingPointColours", "FinishWithUsingPointColours",
                                      "StartLoadingPointColours", "FinishWithUsingPointColours"}));
    // The folder stays empty: neither failed call created a file.
    EXPECT_TRUE(FilesIn(directory.Path("")).empty());
}

TEST_F(PointColoursFile, AFailedSaveKeepsTheOldFileAndLeavesNoOtherBehind)
{
    OpenPulses(3);
    WriteGzip(ColoursFile(), Content(3, {red, red, red}));
    const Bytes old = TestSupport_ns::TemporaryDirectory::ReadFile(ColoursFile());
    const auto files = FilesIn(directory.Path(""));

    // The file cannot take the place of a folder of its name.
    const auto folderCase = directory.Path("game.col");
    // The old file is set aside and a folder takes its name, so the finished colours file cannot
    // be put in place.
    std::filesystem::rename(ColoursFile(), directory.Path("old.col"));
    std::filesystem::create_directory(folderCase);
    EXPECT_STREQ(Proxy::SavePointColours(), "The colours file is not fully written");
    EXPECT_EQ(Program().calls.back(), "FinishWithUsingPointColours");
    std::filesystem::remove(folderCase);
    std::filesystem::rename(directory.Path("old.col"), ColoursFile());
    // With the old file back, the listing shows the failed save left no other file behind.
    EXPECT_EQ(FilesIn(directory.Path("")), files);

    // A file size limit makes the gzip writing or its close fail, in a child process.
    Program().barColours = {0x123456, 0x654321, 0x111111};
    // The size limit then applies only to the child, and the parent keeps writing normally.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // A gzip file has at least a 10-byte header and an 8-byte trailer, so no complete colours
        // file fits in 10 bytes.
        const rlimit limit{10, 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string text = Proxy::SavePointColours();
        const bool expected =
            text == "Point colours file writing error" || text == "The colours file is not fully written";
        ::_exit(expected ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The parent finds the old file unchanged and no leftover file.
    EXPECT_EQ(TestSupport_ns::TemporaryDirectory::ReadFile(ColoursFile()), old);
    EXPECT_EQ(FilesIn(directory.Path("")), files);

    // The folder is gone: nothing can be created.
    std::filesystem::remove_all(directory.Path(""));
    EXPECT_STREQ(Proxy::SavePointColours(), "The colours file could not be opened");
}

TEST_F(PointColoursFile, AFolderNameOutsideLatin1)
{
    // The folder name holds Cyrillic and Japanese characters, and the path reaches Open as UTF-16.
    const std::filesystem::path folder = directory.Path("") / std::filesystem::path(u8"Лента_テープ");
    std::filesystem::create_directory(folder);
    const auto pulseFile = folder / "game.tap";
    {
        const Bytes bytes = TestSupport_ns::TAPFileOf(1, {40, 40, 80, 80}).Build();
        std::ofstream out(pulseFile, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ASSERT_EQ(OpenedFile_ns::Open(pulseFile.u16string()), "");
    Program().barColours = {red, 0, 0, red};
    EXPECT_STREQ(Proxy::SavePointColours(), "");
    // The colours file is made beside the TAP file inside that folder.
    EXPECT_EQ(Decompressed(folder / "game.col"), Content(4, {red, 0, 0, red}));
    Program().barColours.assign(4, yellow);
    EXPECT_STREQ(Proxy::LoadPointColours(), "");
    EXPECT_EQ(Program().barColours, (std::vector<TColor>{red, 0, 0, red}));
}

TEST_F(PointColoursFile, AMillionPointsSaveAndLoadWithinASecond)
{
    constexpr std::size_t points = 1000000;
    OpenPulses(points);
    auto& colours = Program().barColours;
    // A different colour at every point: a run a point, and little for gzip to squeeze.
    for (std::size_t point = 0; point < points; ++point) {
        colours[point] = static_cast<TColor>((point * 2654435761u) & 0xFFFFFF);
    }
    // A copy, because the load below rewrites barColours in place through the reference colours.
    const auto expected = colours;
    const auto milliseconds = [](auto from, auto to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    // The fastest of three rounds, so that a busy machine does not decide the figure.
    double total = 0;
    for (int round = 0; round < 3; ++round) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_STREQ(Proxy::SavePointColours(), "");
        const auto saved = std::chrono::steady_clock::now();
        // Bars are set to yellow first, so the comparison shows that the load restored them.
        colours.assign(points, yellow);
        EXPECT_STREQ(Proxy::LoadPointColours(), "");
        const auto loaded = std::chrono::steady_clock::now();
        EXPECT_EQ(colours, expected);
        std::printf("save %.1f ms, load %.1f ms of %zu points\n", milliseconds(start, saved),
                    milliseconds(saved, loaded), points);
        const double roundTotal = milliseconds(start, loaded);
        // The first round sets total, and later rounds keep the smaller figure.
        total = round == 0 ? roundTotal : std::min(total, roundTotal);
    }
    if (!Platform_ns::addressSanitizer) { // the sanitizers' build is too slow to time
        EXPECT_LT(total, 1000.0);
    }
}

} // namespace
