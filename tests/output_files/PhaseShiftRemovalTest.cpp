#include "CSWCreationTestSupport.h"
#include "PhaseShiftReference.h"
#include "fake_program/FakeProgram.h"
#include "output_files/RemovePhaseShiftFromSamplesFileImplementation.h"
#include "sound_devices/WAVSound.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace CSWCreationTestSupport_ns;
using namespace WavTestSupport_ns;
using OutputFileCreation_ns::CSWFileCreation;
using TestSupport_ns::TemporaryDirectory;

constexpr std::size_t headerLength = 44;

// Where two byte strings first differ; none when they are equal.
std::optional<std::size_t> FirstDifference(const Bytes& actual, const Bytes& expected)
{
    const auto [actualEnd, expectedEnd] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (actualEnd == actual.end() && expectedEnd == expected.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(actualEnd - actual.begin());
}

long ProgressSteps()
{
    const auto& calls = FakeProgram_ns::Program().calls;
    return std::count(calls.begin(), calls.end(), "StepProgressBar");
}

class PhaseShiftRemoval : public testing::Test {
protected:
    void SetUp() override { FakeProgram_ns::Reset(); }

    // The samples file written for a recording of these sample bytes: its sample bytes.
    Bytes ShiftedSamples(const Bytes& samples)
    {
        const auto wav = directory.WriteFile("tape.wav", PlainWav(samples));
        const auto shifted = directory.Path("shifted.wav");
        CSWFileCreation(Configuration(wav, true)).RemovePhaseShiftFromWAVFile(shifted);
        const Bytes file = TemporaryDirectory::ReadFile(shifted);
        const Bytes recording = PlainWav(samples);
        EXPECT_EQ(Bytes(file.begin() + 8, file.begin() + headerLength),
                  Bytes(recording.begin() + 8, recording.begin() + headerLength));
        // The pad byte after an odd number of samples is left out, and the RIFF size says so.
        EXPECT_EQ(UInt32At(file, 4) + 8, file.size());
        return Bytes(file.begin() + headerLength, file.end());
    }

    // The sample bytes that a remover reading and writing blocks of blockSize samples writes.
    Bytes ShiftedInBlocks(const Bytes& samples, std::size_t blockSize, double phase = -GlobalTypes_ns::halfPi,
                          void (*stepProgressBar)() = &UserInterfaceFacade_ns::UIFacade::StepProgressBar)
    {
        const auto wav = directory.WriteFile("blocks.wav", PlainWav(samples));
        const auto shifted = directory.Path("blocks shifted.wav");
        SoundDevicesConcrete_ns::WAVSound<SoundDevicesConcrete_ns::RemoveSlack> reader;
        reader.OpenFile(wav.u16string());
        reader.OpenOutputFile(shifted.u16string());
        reader.CopyHeader();
        OutputFileCreation_ns::RemovePhaseShiftFromSamplesFileImplementation(blockSize).RemovePhaseShift(
            reader, phase, stepProgressBar);
        EXPECT_FALSE(reader.CloseOutputFile());
        const Bytes file = TemporaryDirectory::ReadFile(shifted);
        return Bytes(file.begin() + headerLength, file.end());
    }

    TemporaryDirectory directory;
};

// Falling runs (peak down to trough) are written positive, rising runs negative, each sample s as
// 127 * sqrt(1 - (s / 127)^2): 100 gives 78, 64 gives 110, 50 gives 117, 10 and 20 give 127 and
// 126, 30 gives 123; 0 gives 127 and 127 gives 0.
TEST_F(PhaseShiftRemoval, EachRunIsWrittenAsItsShiftedHalfWave)
{
    struct Case {
        const char* name;
        std::vector<int> samples;
        Bytes expected;
    };
    const std::vector<Case> cases{
        {"one falling and one rising run", {100, 50, 0, -50, -100, -50, 0, 50, 100},
         {0xCE, 0xF5, 0xFF, 0xF5, 0xCE, 0x0B, 0x01, 0x0B, 0x32}},
        {"a flat trough turns in its middle", {100, 0, -100, -100, -100, 0, 100},
         {0xCE, 0xFF, 0xCE, 0xCE, 0x32, 0x01, 0x32}},
        {"a flat stretch inside a falling run", {100, 50, 50, 0, -50}, {0xCE, 0xF5, 0xF5, 0xFF, 0xF5}},
        // At the very end the same stretch is a turning point: its second half rises.
        {"a flat stretch just before the end", {100, 50, 50, 0}, {0xCE, 0xF5, 0xF5, 0x01}},
        {"a recording that begins by rising", {-100, -50, 0}, {0xCE, 0x0B, 0x01}},
        {"four samples of 0", {0, 0, 0, 0}, {0xFF, 0xFF, 0x01, 0x01}},
        {"five samples of 0", {0, 0, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0x01, 0x01}},
        {"peaks only", {127, 127, 127}, {0x80, 0x80, 0x80}},
        {"one sample", {50}, {0xF5}},
        {"a flat end after a rising run", {10, 10, 10, 20, 30, 30, 30}, {0xFF, 0xFF, 0x01, 0x03, 0x05, 0x05, 0xFB}},
        {"a square wave turns in the middle of each level",
         {64, 64, 64, -64, -64, -64, -64, 64, 64, 64, 64, 64, -64, -64, -64, -64, -64, -64, 64, 64, 64, 64},
         {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0x12, 0x12, 0x12, 0x12, 0x12, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0x12, 0x12, 0x12,
          0x12, 0x12, 0xEE, 0xEE}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        FakeProgram_ns::Reset();
        EXPECT_EQ(ShiftedSamples(SampleBytes(testCase.samples)), testCase.expected);
        EXPECT_EQ(ProgressSteps(), 100);
    }
}

// Recordings with long runs and flat stretches anywhere, and each way of ending, are written
// sample for sample as the plain statement of the rules says.
TEST_F(PhaseShiftRemoval, RecordingsAreWrittenAsTheRulesSay)
{
    for (const auto& recording : PhaseShiftReference_ns::Recordings()) {
        SCOPED_TRACE(recording.name);
        FakeProgram_ns::Reset();
        const Bytes shifted = ShiftedSamples(recording.samples);
        EXPECT_EQ(shifted.size(), recording.samples.size());
        EXPECT_EQ(FirstDifference(shifted, PhaseShiftReference_ns::ShiftedBytes(recording.samples)), std::nullopt);
        EXPECT_EQ(ProgressSteps(), 100);
    }
}

// Runs that cross block borders, runs and flat stretches longer than a block, and a block of a
// single sample.
TEST_F(PhaseShiftRemoval, BlocksOfAnySizeWriteTheSameSamples)
{
    for (const auto& recording : PhaseShiftReference_ns::Recordings()) {
        const Bytes expected = PhaseShiftReference_ns::ShiftedBytes(recording.samples);
        for (const std::size_t blockSize : {1, 2, 3, 16, 61, 4096}) {
            SCOPED_TRACE(recording.name + ", blocks of " + std::to_string(blockSize));
            FakeProgram_ns::Reset();
            const Bytes shifted = ShiftedInBlocks(recording.samples, blockSize);
            EXPECT_EQ(shifted.size(), recording.samples.size());
            EXPECT_EQ(FirstDifference(shifted, expected), std::nullopt);
            EXPECT_EQ(ProgressSteps(), 100);
        }
    }
}

std::size_t largestHeapInUse = 0;

void NoteHeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    largestHeapInUse = std::max(largestHeapInUse, heap.uordblks + heap.hblkhd);
}

// The heap in use, looked at every time the progress bar steps, stays within a few blocks above
// what it was before, for a recording of about 90 blocks with a silence of 60 blocks.
TEST_F(PhaseShiftRemoval, MemoryStaysWithinTheBlocks)
{
    constexpr std::size_t blockSize = 4096;
    Bytes samples;
    PhaseShiftReference_ns::AppendTone(samples, 1200.0, 2000);
    PhaseShiftReference_ns::AppendLevel(samples, 0x80, 60 * blockSize);
    PhaseShiftReference_ns::AppendTone(samples, 2400.0, 3000);
    NoteHeapInUse();
    const std::size_t before = largestHeapInUse;
    const Bytes shifted = ShiftedInBlocks(samples, blockSize, -GlobalTypes_ns::halfPi, NoteHeapInUse);
    EXPECT_EQ(FirstDifference(shifted, PhaseShiftReference_ns::ShiftedBytes(samples)), std::nullopt);
    EXPECT_LT(largestHeapInUse - before, 8 * blockSize + 65536);
}

// A long sine, a rise from -100 into a long silence and a last sample of -128, read as -127. The
// silence is a flat stretch at the end of the recording: its first half rises (0 gives the
// largest negative value), its second half falls, and the last sample gives 0.
TEST_F(PhaseShiftRemoval, LongRecordingsAreWrittenInFullIn100ProgressSteps)
{
    Bytes samples;
    for (int i = 0; i < 30000; ++i) {
        samples.push_back(static_cast<std::uint8_t>(128 + std::lround(127.0 * std::sin(i * 0.01))));
    }
    samples.push_back(28);
    samples.insert(samples.end(), 200000, 0x80);
    samples.push_back(0x00);
    const Bytes shifted = ShiftedSamples(samples);
    ASSERT_EQ(shifted.size(), samples.size());
    EXPECT_EQ(ProgressSteps(), 100);
    EXPECT_EQ(shifted[30001 + 1000], 0x01);
    EXPECT_EQ(shifted[shifted.size() - 1000], 0xFF);
    EXPECT_EQ(shifted.back(), 0x80);
}

TEST_F(PhaseShiftRemoval, APhaseOutsideBothWindowsWritesEveryMagnitudePositive)
{
    using OutputFileCreation_ns::RemovePhaseShiftFromSamplesFileImplementation;
    EXPECT_EQ(ShiftedInBlocks(SampleBytes({100, 50, 0, -50, -100, -50, 0, 50, 100}),
                              RemovePhaseShiftFromSamplesFileImplementation::defaultBlockSize, 0.0),
              (Bytes{0xE4, 0xB2, 0x80, 0xB2, 0xE4, 0xB2, 0x80, 0xB2, 0xE4}));
}

// The samples file ends with its samples: what follows them in the recording (the pad byte of the
// odd data chunk and a further chunk) is left out, and the RIFF size says so.
TEST_F(PhaseShiftRemoval, TheSamplesFileLeavesOutWhatFollowsTheSamples)
{
    const Bytes samples = SampleBytes({100, 50, 0, -50, -100});
    const Bytes recording = Riff(Concat({FormatChunk(), OtherChunk("LIST", 4), DataChunk(samples), OtherChunk("note", 9)}));
    const auto wav = directory.WriteFile("tape.wav", recording);
    const auto shifted = directory.Path("shifted.wav");
    CSWFileCreation(Configuration(wav, true)).RemovePhaseShiftFromWAVFile(shifted);
    const Bytes file = TemporaryDirectory::ReadFile(shifted);
    const std::size_t samplesEnd = 12 + FormatChunk().size() + OtherChunk("LIST", 4).size() + 8 + samples.size();
    ASSERT_EQ(file.size(), samplesEnd);
    EXPECT_EQ(UInt32At(file, 4) + 8, file.size());
    EXPECT_EQ(Bytes(file.begin() + 8, file.end() - samples.size()),
              Bytes(recording.begin() + 8, recording.begin() + static_cast<std::ptrdiff_t>(samplesEnd - samples.size())));
    EXPECT_EQ(Bytes(file.end() - samples.size(), file.end()), (Bytes{0xCE, 0xF5, 0xFF, 0xF5, 0xCE}));
}

TEST_F(PhaseShiftRemoval, FailuresGiveTheirMessages)
{
    const auto small = directory.WriteFile("small.wav", PlainWav(SampleBytes({100, 50, 0})));
    const auto large = directory.WriteFile("large.wav", PlainWav(Bytes(100000, 0x90)));
    const auto notWav = directory.WriteFile("text.wav", Bytes{'h', 'e', 'l', 'l', 'o'});
    // A data chunk that claims 100 samples where the file holds 10.
    const auto cut = directory.WriteFile("cut.wav", Riff(Concat({FormatChunk(), Chunk("data", Bytes(10, 0x90), 100)})));
    // Tones whose data chunk claims 5000 samples where the file holds 1000: the count is of the
    // samples in the file, however many runs were written before the end was met.
    Bytes tones;
    PhaseShiftReference_ns::AppendTone(tones, 2400.0, 55);
    tones.resize(1000);
    const auto cutTones =
        directory.WriteFile("cut tones.wav", Riff(Concat({FormatChunk(), Chunk("data", tones, 5000)})));
    struct Case {
        std::filesystem::path wav;
        std::filesystem::path samplesFile;
        const char* message;
    };
    const std::vector<Case> cases{
        // Written out only when the file is closed.
        {small, "/dev/full", "Data not entirely written to a samples file"},
        {large, "/dev/full", "File writing error"},
        {small, directory.Path("no such folder") / "shifted.wav", "Could not open an output file"},
        {notWav, directory.Path("unused.wav"), "Doesn't appear to be a valid WAV file"},
        {cut, directory.Path("cut shifted.wav"), "Incorrect number of samples by -90"},
        {cutTones, directory.Path("cut tones shifted.wav"), "Incorrect number of samples by -4000"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.message);
        EXPECT_EQ(MessageOf([&] {
                      CSWFileCreation(Configuration(testCase.wav, true)).RemovePhaseShiftFromWAVFile(testCase.samplesFile);
                  }),
                  testCase.message);
    }
    EXPECT_FALSE(std::filesystem::exists(directory.Path("unused.wav")));
}

} // namespace
