/*
 * Runs the CSW file creation end to end with a test encoder that records its arguments, open
 * descriptors, file sizes and process ids in a record file, and whose behaviour is chosen through
 * environment variables. The fixture resets the fake program, creates the tapes and records
 * folders and points the encoder at the record path. Successful runs are checked by reading the
 * final CSW file back with CSWSound and comparing pulses, signature, version and the record.
 * Failure runs check the message, that the WAV's folder is as it was, and whether the encoder
 * started, shown by whether the record file exists. Failures needing their own process state run
 * in a child through AnswerInChild.
 */
#include "CSWCreationTestSupport.h"
#include "fake_program/FakeProgram.h"
#include "platform/ProgramDirectory.h"
#include "sound_devices/CSWSound.h"
#include "sound_devices/ReaderChecks.h"
#include "velmarra/exports.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace CSWCreationTestSupport_ns;
using namespace TestSupport_ns;
using OutputFileCreation_ns::CSWFileCreation;
using OutputFileCreation_ns::CSWFileCreationConfiguration;
using SoundDevicesConcrete_ns::CSWSound;
using WavTestSupport_ns::PlainWav;

const Pulses knownPulses{12, 3, 300, 1, 255, 256, 40, 40, 7, 1000};

class CSWFileCreationRun : public testing::Test {
protected:
    void SetUp() override
    {
        // Calls made in earlier tests are forgotten so each test sees only its own.
        FakeProgram_ns::Reset();
        std::filesystem::create_directories(tapes);
        std::filesystem::create_directories(records);
        // The setting lives in an optional so it can be made here and is unset when the fixture is
        // destroyed.
        recordSetting.emplace("RECORD", recordPath.string());
    }

    std::filesystem::path WriteWAV(const std::filesystem::path& path, const Bytes& wav) const
    {
        // Truncates any file already there; the path is returned so callers can pass it straight
        // on.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        return path;
    }

    std::filesystem::path WriteTape(const Pulses& pulses, const std::string& name = "game.wav") const
    {
        return WriteWAV(tapes / name, PlainWav(SquareWave(pulses), 44100));
    }

    // The file is read afresh on each call, so after a later conversion it shows that run.
    EncoderRecord Record() const { return ReadEncoderRecord(recordPath); }

    TemporaryDirectory directory;
    const std::filesystem::path tapes = directory.Path("tapes");
    const std::filesystem::path records = directory.Path("records");
    const std::filesystem::path recordPath = records / "record.txt";
    std::optional<EncoderSetting> recordSetting;
};

struct FinalFile {
    std::string openMessage;
    Pulses pulses;
    std::string signature;
    int minorVersion = 0;
    bool firstPulseHigh = false;
};

FinalFile ReadFinalFile(const std::filesystem::path& path)
{
    FinalFile final;
    CSWSound reader;
    // An empty open message means the file opened; only then are the other fields read, else they
    // keep their defaults.
    final.openMessage = OpenMessage(reader, path);
    if (final.openMessage.empty()) {
        final.signature = reader.GetCreatorSignature();
        final.minorVersion = reader.GetMinorVersion();
        final.firstPulseHigh = reader.FirstPulseIsHigh();
        final.pulses = ReadAll(reader);
    }
    return final;
}

// The encoder's input lies in a private folder inside the WAV's folder.
void ExpectInputInPrivateFolder(const std::string& argument, const std::filesystem::path& wavFolder,
                                const std::string& inputName)
{
    const std::filesystem::path input(argument);
    EXPECT_TRUE(input.is_absolute()) << argument;
    EXPECT_EQ(input.filename(), inputName);
    EXPECT_EQ(input.parent_path().parent_path(), wavFolder);
    // rfind with position 0 succeeds only for a prefix, so the private folder's name must start
    // with ".velmarra-".
    EXPECT_EQ(input.parent_path().filename().string().rfind(".velmarra-", 0), 0u) << argument;
}

TEST_F(CSWFileCreationRun, TheRecordingsPulsesReachTheFinalFileWithTheSignature)
{
    // The encoder is run once in each of its two compression modes.
    for (const char* compression : {"rle", "zrle"}) {
        SCOPED_TRACE(compression);
        const EncoderSetting setting("COMPRESSION", compression);
        const auto wav = WriteTape(knownPulses);
        // Streams of the caller's own, open without close-on-exec while the encoder runs.
        std::ifstream openStream(wav, std::ios::binary);
        const int openDescriptor = ::open(wav.c_str(), O_RDONLY);

        EXPECT_EQ(Convert(Configuration(wav, false, u"Tester")), "");
        ::close(openDescriptor);

        const FinalFile final = ReadFinalFile(tapes / "game.csw");
        EXPECT_EQ(final.openMessage, "");
        EXPECT_EQ(final.pulses, knownPulses);
        EXPECT_EQ(final.signature, "Tester");
        EXPECT_EQ(final.minorVersion, 1);
        EXPECT_TRUE(final.firstPulseHigh);
        // Two entries left means the private folder and its input are gone.
        EXPECT_EQ(FolderContents(tapes).size(), 2u) << "only the recording and the CSW file";

        const EncoderRecord record = Record();
        ASSERT_EQ(record.arguments.size(), 3u);
        EXPECT_EQ(record.arguments[0], "-FL600");
        EXPECT_EQ(record.arguments[1], "-FH4000");
        ExpectInputInPrivateFolder(record.arguments[2], tapes, "input.wav");
        // The encoder saw only descriptors 0, 1 and 2, so neither the open ifstream nor the raw
        // descriptor reached it.
        EXPECT_EQ(record.values.at("descriptors"), "0 1 2");
        // The encoder's input has the recording's full length.
        EXPECT_EQ(std::stoul(record.values.at("file-length")), std::filesystem::file_size(wav));
        // Without phase shift removal the fake program gets no call.
        EXPECT_EQ(FakeProgram_ns::Program().calls, std::vector<std::string>{});
    }
}

// Each falling run (peak down to trough) and each rising run turns in the middle of a level, the
// first half of the level, rounded up, going to the run before: levels of 3, 4, 5, 6 and 4
// samples give runs of 5 (3 + 2), 5 (2 + 3), 5 (2 + 3), 5 (3 + 2) and 2 samples.
TEST_F(CSWFileCreationRun, WithPhaseShiftRemovalThePulsesAreTheShiftedRuns)
{
    // The WAV carries an extra "note" chunk after its data chunk.
    const auto wav = WriteWAV(tapes / "game.wav",
                              WavTestSupport_ns::Riff(WavTestSupport_ns::Concat(
                                  {WavTestSupport_ns::FormatChunk(WavTestSupport_ns::Format().Rate(44100)),
                                   WavTestSupport_ns::DataChunk(SquareWave({3, 4, 5, 6, 4})),
                                   WavTestSupport_ns::OtherChunk("note", 10)})));
    EXPECT_EQ(Convert(Configuration(wav, true)), "");

    const FinalFile final = ReadFinalFile(tapes / "game.csw");
    EXPECT_EQ(final.pulses, (Pulses{5, 5, 5, 5, 2}));
    EXPECT_TRUE(final.firstPulseHigh);
    const auto& calls = FakeProgram_ns::Program().calls;
    // This run steps the fake program's progress bar 100 times.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "StepProgressBar"), 100);
    EXPECT_EQ(FolderContents(tapes).size(), 2u);

    // The samples file ends with its samples, and its RIFF size covers the whole file.
    const EncoderRecord record = Record();
    ASSERT_EQ(record.arguments.size(), 3u);
    ExpectInputInPrivateFolder(record.arguments[2], tapes, "TempSamplesFile.wav");
    EXPECT_EQ(std::stoul(record.values.at("riff-size")) + 8, std::stoul(record.values.at("file-length")));
    // 22 bytes after a 44-byte header: the shifted runs 5 + 5 + 5 + 5 + 2 give 22 samples, and
    // riff-size + 8 equals that file length.
    EXPECT_EQ(std::stoul(record.values.at("file-length")), 44u + 22u);
}

TEST_F(CSWFileCreationRun, TheDeclaredPulseCountIsCorrected)
{
    for (const char* offset : {"3", "-3"}) {
        SCOPED_TRACE(offset);
        // The encoder writes a pulse count 3 too high or 3 too low; the count read at 0x1D must
        // still be the real 10.
        const EncoderSetting setting("COUNT_OFFSET", offset);
        const auto wav = WriteTape(knownPulses);
        EXPECT_EQ(Convert(Configuration(wav)), "");
        EXPECT_EQ(WavTestSupport_ns::UInt32At(TemporaryDirectory::ReadFile(tapes / "game.csw"), 0x1D),
                  knownPulses.size());
        EXPECT_EQ(ReadFinalFile(tapes / "game.csw").pulses, knownPulses);
    }
}

TEST_F(CSWFileCreationRun, TheEncodersOwnHeaderExtensionIsLeftOut)
{
    // The encoder adds its own header extension; the final file still reads back with the given
    // signature.
    const EncoderSetting setting("EXTENSION", "1");
    const auto wav = WriteTape(knownPulses);
    EXPECT_EQ(Convert(Configuration(wav, false, u"Me")), "");
    const FinalFile final = ReadFinalFile(tapes / "game.csw");
    EXPECT_EQ(final.pulses, knownPulses);
    EXPECT_EQ(final.signature, "Me");
}

// The path reaches the encoder as one argument; a relative path becomes absolute, so it never
// starts with a dash.
TEST_F(CSWFileCreationRun, APathWithBlanksQuotesAndLeadingDashesIsOneArgument)
{
    // A folder name starting with a dash and holding blanks and both kinds of quote.
    const auto folder = tapes / "-my \"tape\" 'folder'";
    std::filesystem::create_directories(folder);
    const auto wav = WriteWAV(folder / "-side one.wav", PlainWav(SquareWave(knownPulses), 44100));
    EXPECT_EQ(Convert(Configuration(wav)), "");
    EXPECT_EQ(ReadFinalFile(folder / "-side one.csw").pulses, knownPulses);
    ASSERT_EQ(Record().arguments.size(), 3u);
    ExpectInputInPrivateFolder(Record().arguments[2], folder, "input.wav");

    const auto previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const std::string result = Convert(Configuration("-side one.wav"));
    // The working folder is restored before any check, so later steps use the original one.
    std::filesystem::current_path(previousFolder);
    EXPECT_EQ(result, "");
    ASSERT_EQ(Record().arguments.size(), 3u);
    ExpectInputInPrivateFolder(Record().arguments[2], folder, "input.wav");
    // Only the WAV and its CSW file remain in the folder.
    EXPECT_EQ(FolderContents(folder).size(), 2u);
}

// The encoder gets the recording itself: through a hard link where one can be made, else through
// a symbolic link, also when the WAV path is a relative symbolic link.
TEST_F(CSWFileCreationRun, ALinkedRecordingReachesTheEncoder)
{
    std::filesystem::create_directories(tapes / "store");
    WriteTape(knownPulses, "store/real.wav");
    // A relative symbolic link, resolved from the folder it lies in.
    std::filesystem::create_symlink("store/real.wav", tapes / "game.wav");
    EXPECT_EQ(Convert(Configuration(tapes / "game.wav")), "");
    EXPECT_EQ(ReadFinalFile(tapes / "game.csw").pulses, knownPulses);

    const std::filesystem::path otherFileSystem = "/dev/shm";
    std::error_code error;
    if (!std::filesystem::is_directory(otherFileSystem, error)) {
        GTEST_SKIP() << "no /dev/shm for a recording on another file system";
    }
    // The process id keeps the file apart from that of any other run of the test.
    const auto elsewhere = otherFileSystem / ("velmarra_" + std::to_string(getpid()) + ".wav");
    WriteWAV(elsewhere, PlainWav(SquareWave(knownPulses), 44100));
    std::filesystem::create_symlink(elsewhere, tapes / "far.wav");
    const std::string result = Convert(Configuration(tapes / "far.wav"));
    // Removed before the checks, so it goes even if one of them fails.
    std::filesystem::remove(elsewhere);
    EXPECT_EQ(result, "");
    EXPECT_EQ(ReadFinalFile(tapes / "far.csw").pulses, knownPulses);
    // store, store/real.wav, game.wav, game.csw, far.wav and far.csw: six entries, with no private
    // folder left.
    EXPECT_EQ(FolderContents(tapes).size(), 6u);
}

TEST_F(CSWFileCreationRun, FilterValuesAreCheckedAndPassedInDecimal)
{
    const auto wav = WriteTape(knownPulses);
    CSWFileCreationConfiguration configuration = Configuration(wav);
    configuration.filterValues = {-5, 32767};
    EXPECT_EQ(Convert(configuration), "");
    // -5 reaches the encoder as "-FL-5"; the third argument is the input path, taken from the
    // record itself.
    EXPECT_EQ(Record().arguments, (std::vector<std::string>{"-FL-5", "-FH32767", Record().arguments.at(2)}));

    // The accepted edges: a low filter of 1000 and a high filter of 2650, where 1001 and 2649 are
    // refused below.
    configuration.filterValues = {1000, 2650};
    EXPECT_EQ(Convert(configuration), "");
    EXPECT_EQ(Record().arguments.at(0), "-FL1000");
    EXPECT_EQ(Record().arguments.at(1), "-FH2650");
}

// A stale CSW file is replaced, an unrelated game.cswtemp is left untouched, and a folder already
// named like a private one does not stop the run.
TEST_F(CSWFileCreationRun, AnExistingCSWFileIsReplacedAndLeftoversBlockNothing)
{
    const auto wav = WriteTape(knownPulses);
    WriteWAV(tapes / "game.csw", Bytes{1, 2, 3});
    WriteWAV(tapes / "game.cswtemp", Bytes{4, 5});
    std::filesystem::create_directories(tapes / ".velmarra-AAAAAA");
    EXPECT_EQ(Convert(Configuration(wav)), "");
    EXPECT_EQ(ReadFinalFile(tapes / "game.csw").pulses, knownPulses);
    EXPECT_EQ(FolderContents(tapes).size(), 4u);
    EXPECT_EQ(TemporaryDirectory::ReadFile(tapes / "game.cswtemp"), (Bytes{4, 5}));
}

struct FailureCase {
    const char* name;
    // run takes the tapes and records folders; encoderStarted is matched against whether the
    // record file exists.
    std::function<std::string(const std::filesystem::path& tapes, const std::filesystem::path& records)> run;
    std::string message;
    bool encoderStarted;
};

// Each failure gives its message and leaves the WAV's folder as it was.
TEST_F(CSWFileCreationRun, FailuresGiveTheirMessagesAndLeaveTheFolderAsItWas)
{
    const auto withFilters = [](std::int16_t low, std::int16_t high) {
        return [low, high](const std::filesystem::path& tapes, const std::filesystem::path&) {
            CSWFileCreationConfiguration configuration = Configuration(tapes / "game.wav");
            configuration.filterValues = {low, high};
            return Convert(configuration);
        };
    };
    // The checks run in order: WAV, filters, name, signature.
    const auto withAll = [](const char* name, std::int16_t low, std::u16string signature) {
        return [=](const std::filesystem::path& tapes, const std::filesystem::path&) {
            CSWFileCreationConfiguration configuration = Configuration(tapes / name, false, signature);
            configuration.filterValues.lowFrequencyFilter = low;
            return Convert(configuration);
        };
    };
    const auto withSignature = [](std::u16string signature) {
        return [signature](const std::filesystem::path& tapes, const std::filesystem::path&) {
            return Convert(Configuration(tapes / "game.wav", false, signature));
        };
    };
    const auto withWAV = [](const char* name) {
        return [name](const std::filesystem::path& tapes, const std::filesystem::path&) {
            return Convert(Configuration(tapes / name, true));
        };
    };
    const auto withSetting = [](const char* setting, const char* value, std::chrono::milliseconds deadline = 20000ms) {
        return [=](const std::filesystem::path& tapes, const std::filesystem::path&) {
            const EncoderSetting encoderSetting(setting, value);
            return Convert(Configuration(tapes / "game.wav"), deadline);
        };
    };
    // Mode 0 writes no encoder; any other mode writes a shell script with that mode, so 0644 gives
    // one that may not be executed, error 13.
    const auto withEncoder = [](const char* name, int mode) {
        return [=](const std::filesystem::path& tapes, const std::filesystem::path& records) {
            const auto encoder = records / name;
            if (mode != 0) {
                std::ofstream(encoder) << "#!/bin/sh\nexit 0\n";
                chmod(encoder.c_str(), static_cast<mode_t>(mode));
            }
            return Convert(Configuration(tapes / "game.wav"), 20000ms, encoder);
        };
    };
    const std::vector<FailureCase> cases{
        {"not a WAV file", withWAV("notes.wav"), "Doesn't appear to be a valid WAV file", false},
        {"low filter", withFilters(1001, 4000), "Low frequency filter edit box value out of accepted range", false},
        {"high filter", withFilters(600, 2649), "High frequency filter edit box value out of accepted range", false},
        {"both filters", withFilters(1001, 2649), "Low frequency filter edit box value out of accepted range", false},
        {"a name of two characters", withWAV("ab"), "The WAV file's name cannot be turned into a CSW file name", false},
        {"a name ending in csw", withWAV("tape.csw"), "The WAV file's name cannot be turned into a CSW file name",
         false},
        {"the WAV check first", withAll("notes.wav", 1001, u"\t"), "Doesn't appear to be a valid WAV file", false},
        {"the filter check second", withAll("ab", 1001, u"\t"),
         "Low frequency filter edit box value out of accepted range", false},
        {"the name check third", withAll("ab", 600, u"\t"), "The WAV file's name cannot be turned into a CSW file name",
         false},
        {"a signature of 253 characters", withSignature(std::u16string(253, u'x')),
         "Creators signature must be at most 252 printable ASCII characters", false},
        {"a control character", withSignature(u"a\tb"),
         "Creators signature must be at most 252 printable ASCII characters", false},
        {"a unit whose low byte is 0x7F", withSignature(u"a\u017Fb"),
         "Creators signature must be at most 252 printable ASCII characters", false},
        {"no encoder", withEncoder("csw.exe", 0), "csw.exe must be in the same directory as Vel_Marra", false},
        {"an encoder that may not run", withEncoder("csw.exe", 0644), "System error code is 13", false},
        {"non-zero exit", withSetting("EXIT_CODE", "3"), "csw.exe failed with exit code 3", true},
        {"ended by a signal", withSetting("SIGNAL", "15"), "csw.exe was ended by signal 15", true},
        {"no output", withSetting("NO_OUTPUT", "1"), "csw.exe left no CSW file", true},
        {"a version 1.01 file", withSetting("VERSION_101", "1"), "Not a supported version of CSW file format", true},
        {"too slow", withSetting("SLEEP_MS", "20000", 300ms), "csw.exe did not finish within 0.3 seconds", true},
        {"too slow by whole seconds", withSetting("SLEEP_MS", "20000", 2000ms),
         "csw.exe did not finish within 2 seconds", true},
        {"a final name taken by a folder",
         [](const std::filesystem::path& tapes, const std::filesystem::path&) {
             // A folder at the final name makes the last rename fail after the encoder has run.
             std::filesystem::create_directory(tapes / "game.csw");
             return Convert(Configuration(tapes / "game.wav"));
         },
         "Could not rename temporary CSW file", true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The folder is rebuilt and the record removed for each case, so found reflects this case
        // only.
        std::filesystem::remove_all(tapes);
        std::filesystem::create_directories(tapes);
        std::filesystem::remove(recordPath);
        WriteTape(knownPulses);
        // "ab" and "tape.csw" are valid WAVs, so only the name check can refuse them.
        WriteWAV(tapes / "ab", PlainWav(SquareWave(knownPulses)));
        WriteWAV(tapes / "tape.csw", PlainWav(SquareWave(knownPulses)));
        WriteWAV(tapes / "notes.wav", Bytes{'n', 'o', 't', 'e', 's'});
        auto before = FolderContents(tapes);

        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(testCase.run(tapes, records), testCase.message);
        // Every case, the slow encoders included, ends well within 10 seconds because the deadline
        // stops them.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);

        // The folder that blocked the rename stays, listed with size 0 like any folder.
        if (testCase.message == "Could not rename temporary CSW file") {
            before["game.csw"] = 0;
        }
        EXPECT_EQ(FolderContents(tapes), before);
        EXPECT_EQ(Record().found, testCase.encoderStarted);
    }
}

// Failures that need a process state of their own, made in a child.
TEST_F(CSWFileCreationRun, StartAndWaitFailuresOfTheProcessGiveTheirMessages)
{
    const auto wav = WriteTape(knownPulses);
    const auto before = FolderContents(tapes);

    // One environment string longer than the system takes for a new program.
    EXPECT_EQ(AnswerInChild([&] {
                  // An environment value of 200000 characters makes starting the encoder fail with
                  // error 7.
                  setenv("VELMARRA_LONG_VALUE", std::string(200000, 'x').c_str(), 1);
                  return Convert(Configuration(wav));
              }),
              "System error code is 7");
    EXPECT_EQ(FolderContents(tapes), before);

    // With SIGCHLD ignored, the encoder is reaped by the system and cannot be waited for.
    EXPECT_EQ(AnswerInChild([&] {
                  // With SIGCHLD ignored the system reaps children itself, so waiting for the
                  // encoder fails.
                  signal(SIGCHLD, SIG_IGN);
                  return Convert(Configuration(wav));
              }),
              "Waiting for csw.exe failed");
    EXPECT_EQ(FolderContents(tapes), before);
}

// An encoder that moves itself out of the process group it was started in is stopped at the
// deadline all the same, and reaped.
TEST_F(CSWFileCreationRun, AnEncoderThatLeavesItsProcessGroupIsStoppedAtTheDeadline)
{
    const auto wav = WriteTape(knownPulses);
    const auto before = FolderContents(tapes);
    const EncoderSetting leaveGroup("LEAVE_GROUP", "1");
    const EncoderSetting sleep("SLEEP_MS", "20000");
    const auto deadline = 300ms;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Convert(Configuration(wav), deadline), "csw.exe did not finish within 0.3 seconds");
    EXPECT_LT(std::chrono::steady_clock::now() - start, deadline + 1s);
    EXPECT_EQ(FolderContents(tapes), before);

    // The record's "process" line holds the encoder's process id and then its group.
    std::istringstream ids(Record().values["process"]);
    pid_t process = 0;
    pid_t group = 0;
    ASSERT_TRUE(ids >> process >> group);
    EXPECT_NE(group, process);
    // The encoder had joined the test's own group rather than staying in a group led by itself.
    EXPECT_EQ(group, getpgrp());
    // Neither running nor waiting to be reaped.
    EXPECT_EQ(waitpid(process, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    EXPECT_EQ(kill(process, 0), -1);
    // ESRCH: no process with that id exists any more.
    EXPECT_EQ(errno, ESRCH);
}

// A path of nearly the longest length leaves no room for the private folder's name.
TEST_F(CSWFileCreationRun, NoRoomForThePrivateFolderGivesItsMessage)
{
    std::filesystem::path folder = tapes;
    // 200-character components are added while another, with its slash, still fits under 4085; the
    // last component fills up to exactly 4085, one character going to its slash.
    while (folder.string().size() + 201 < 4085) {
        folder /= std::string(200, 'd');
    }
    folder /= std::string(4085 - folder.string().size() - 1, 'e');
    ASSERT_EQ(folder.string().size(), 4085u);
    std::filesystem::create_directories(folder);
    const auto wav = WriteWAV(folder / "w.wav", PlainWav(SquareWave(knownPulses)));
    ASSERT_TRUE(std::filesystem::exists(wav));
    const auto before = FolderContents(tapes);
    EXPECT_EQ(Convert(Configuration(wav)), "Could not create a temporary folder");
    EXPECT_EQ(FolderContents(tapes), before);
    // No record file, so the encoder never started.
    EXPECT_FALSE(Record().found);
}

TEST_F(CSWFileCreationRun, TheExportUsesTheEncoderBesideTheProgram)
{
    const auto besideProgram = Platform_ns::GetProgramDirectory() / "csw.exe";
    EXPECT_EQ(CSWFileCreation::DefaultEncoderPath(), besideProgram);
    // If a file already lies at the default encoder path, the export would not fail as this test
    // expects, so it is skipped.
    if (std::filesystem::exists(besideProgram)) {
        GTEST_SKIP() << "a csw.exe lies beside the test programs";
    }
    const auto wav = WriteTape(knownPulses);
    const auto before = FolderContents(tapes);
    const std::u16string path = wav.u16string();
    // The export returns its message as a C string; with no encoder beside the program the folder
    // is left as it was.
    EXPECT_STREQ(OutputFileCreation_ns::CSWFileCreationProxy::Create(path.c_str(), 600, 4000, true, u"Tester"),
                 "csw.exe must be in the same directory as Vel_Marra");
    EXPECT_EQ(FolderContents(tapes), before);
    // A low filter of 1001 gives the filter message although no encoder exists, so the filter
    // check comes before the encoder is looked for.
    EXPECT_STREQ(OutputFileCreation_ns::CSWFileCreationProxy::Create(path.c_str(), 1001, 4000, false, u"Tester"),
                 "Low frequency filter edit box value out of accepted range");
}

} // namespace
