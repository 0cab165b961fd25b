/*
 * Tests the layers shared by every reader through TestReader, whose file is the id TSTF, a
 * little-endian 32-bit sampling rate and then one byte per sample. TestFile builds such files in a
 * TemporaryDirectory. The tests check the sampling-rate limits, duration as samples over rate, and
 * the signed difference reported by CheckSamplesRead. They then follow a reader through opening,
 * reading to the end, ResetReading with RewindToData, and Close. After every close, refused
 * opening or second opening the reader must be closed, cleared and able to open a file again.
 */
#include "ReaderChecks.h"
#include "support/MessageOf.h"
#include "support/TemporaryDirectory.h"
#include "TestReader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using TestSupport_ns::Bytes;
using TestSupport_ns::MessageOf;
using TestSupport_ns::TemporaryDirectory;
using TestSupport_ns::TestReader;

// The rate is stored low byte first, as ReadUInt32LE reads it: a rate of 4 gives the bytes 4, 0,
// 0, 0 after the id, and the samples start at offset 8.
Bytes TestFile(std::uint32_t rate, const Bytes& samples)
{
    Bytes bytes{'T', 'S', 'T', 'F'};
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(rate >> (8 * i)));
    }
    bytes.insert(bytes.end(), samples.begin(), samples.end());
    return bytes;
}

std::u16string WidePath(const std::filesystem::path& path)
{
    return path.u16string();
}

void ExpectClosedAndCleared(TestReader& reader)
{
    TestSupport_ns::ExpectLayersClosedAndCleared(reader);
}

TEST(FileFacts, SamplingRateLimits)
{
    struct Case {
        std::uint32_t rate;
        const char* message; // null when accepted
    };
    // The accepted range is 1 to 2147483647, the largest signed 32-bit value; a refused rate
    // leaves the earlier value.
    const Case cases[] = {
        {1, nullptr},
        {2147483647, nullptr},
        {0, "Sampling rate is 0"},
        {2147483648u, "Sampling rate is greater than the allowed maximum"},
        {4294967295u, "Sampling rate is greater than the allowed maximum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        TestReader reader;
        // Setting 44100 first shows that a refused rate keeps the previous value rather than
        // clearing it.
        reader.SetSamplingRate(44100);
        const auto message = MessageOf([&] { reader.SetSamplingRate(c.rate); });
        if (c.message == nullptr) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(reader.GetSamplingRate(), static_cast<std::int32_t>(c.rate));
        } else {
            EXPECT_EQ(message, c.message);
            EXPECT_EQ(reader.GetSamplingRate(), 44100);
        }
    }
}

TEST(FileFacts, DurationIsSamplesOverRate)
{
    TestReader reader;
    reader.SetSamplingRate(22050);
    reader.SetNumberOfSamples(44100);
    // Duration is worked out only by UpdateDuration: 44100 samples at 22050 per second give 2.0.
    reader.UpdateDuration();
    EXPECT_EQ(reader.GetDuration(), 2.0);
    reader.SetSamplingRate(3);
    reader.SetNumberOfSamples(1);
    reader.UpdateDuration();
    EXPECT_DOUBLE_EQ(reader.GetDuration(), 1.0 / 3.0);
    // The sample count is kept as given up to the largest 64-bit value.
    reader.SetNumberOfSamples(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(reader.GetNumberOfSamples(), std::numeric_limits<std::int64_t>::max());
}

TEST(ReadingState, SamplesReadCheckNamesTheDifference)
{
    struct Case {
        std::int64_t declared;
        std::int32_t read;
        const char* message;
    };
    // The message gives read minus declared: 998 read of 1000 declared gives -2; 4294967295
    // declared shows the difference is kept past 32 bits.
    const Case cases[] = {
        {1000, 998, "Incorrect number of samples by -2"},
        {998, 1000, "Incorrect number of samples by 2"},
        {0, 0, ""},
        {4294967295, 0, "Incorrect number of samples by -4294967295"},
        {7, 7, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declared);
        TestReader reader;
        reader.SetNumberOfSamples(c.declared);
        reader.AddSamplesRead(c.read);
        reader.SetAtEnd();
        EXPECT_EQ(MessageOf([&] { reader.CheckSamplesRead(); }), c.message);
        // The check changes neither the samples read nor the end flag.
        EXPECT_EQ(reader.GetSamplesRead(), c.read);
        EXPECT_TRUE(reader.IsAtEnd());
    }
}

TEST(SoundInterface, CloseOnANeverOpenedReader)
{
    TestReader reader;
    bool result = true;
    // Close on a reader that never opened a file throws nothing and returns false.
    EXPECT_NO_THROW(result = reader.Close());
    EXPECT_FALSE(result);
    ExpectClosedAndCleared(reader);
}

TEST(SoundInterface, OpensReadsToTheEndAndCloses)
{
    TemporaryDirectory directory;
    const auto path = directory.WriteFile("a.tst", TestFile(4, {10, 20, 30, 40, 50, 60}));
    TestReader reader;
    reader.OpenFile(WidePath(path));
    EXPECT_EQ(reader.GetSamplingRate(), 4);
    EXPECT_EQ(reader.GetNumberOfSamples(), 6);
    // 6 samples at 4 per second last 1.5 seconds.
    EXPECT_EQ(reader.GetDuration(), 1.5);
    EXPECT_EQ(reader.GetSamplesRead(), 0);
    EXPECT_FALSE(reader.IsAtEnd());

    for (int expected : {10, 20, 30, 40, 50, 60}) {
        EXPECT_EQ(reader.ReadNextSample(), expected);
    }
    // Reading the last sample does not set the end flag; only the read that meets the end of the
    // file does.
    EXPECT_FALSE(reader.IsAtEnd());
    EXPECT_EQ(reader.ReadNextSample(), 0); // the end-of-file handler sets the flag
    EXPECT_TRUE(reader.IsAtEnd());
    EXPECT_EQ(reader.GetSamplesRead(), 6);

    // Cleared so the count shows that Close calls ResetFileInformation exactly once.
    reader.resetFileInformationCalls = 0;
    EXPECT_FALSE(reader.Close());
    EXPECT_EQ(reader.resetFileInformationCalls, 1);
    ExpectClosedAndCleared(reader);

    // A closed reader can open the same file again and starts at its first sample.
    reader.OpenFile(WidePath(path));
    EXPECT_EQ(reader.ReadNextSample(), 10);
}

TEST(SoundInterface, ResetReadingAfterTheEndStartsAgainAtOffsetZero)
{
    TemporaryDirectory directory;
    TestReader reader;
    reader.OpenFile(WidePath(directory.WriteFile("a.tst", TestFile(8000, {1, 2}))));
    while (!reader.IsAtEnd()) {
        reader.ReadNextSample();
    }
    // After the end, ResetReading clears the end flag, the count and the stream's failure state,
    // and leaves the position at 0, not at the data.
    reader.ResetReading();
    EXPECT_FALSE(reader.IsAtEnd());
    EXPECT_EQ(reader.GetSamplesRead(), 0);
    EXPECT_TRUE(reader.GetStream().good());
    EXPECT_EQ(reader.TellPosition(), std::streampos(0));
    // RewindToData is needed to pass the 8 header bytes before the next sample.
    reader.RewindToData();
    EXPECT_EQ(reader.ReadNextSample(), 1);
}

TEST(SoundInterface, FailedOpeningLeavesTheReaderClosed)
{
    TemporaryDirectory directory;
    const auto good = directory.WriteFile("good.tst", TestFile(100, {5}));
    struct Case {
        std::string name;
        std::optional<Bytes> contents; // none: no such file, or the directory
        std::string message;
    };
    const std::string missing = directory.Path("missing.tst").string();
    std::filesystem::create_directory(directory.Path("directory"));
    // Each failure, whether the file cannot be opened or its header is refused, must leave the
    // reader closed and cleared; a file of 2 bytes meets the end while its id is read and is
    // refused as not a test file. Opening the good file afterwards shows nothing was left behind.
    const Case cases[] = {
        {"missing.tst", std::nullopt, "Could not open " + missing},
        {"directory", std::nullopt, "Could not open " + directory.Path("directory").string()},
        {"zero.tst", TestFile(0, {1, 2}), "Sampling rate is 0"},
        {"fast.tst", TestFile(0x80000000u, {1}), "Sampling rate is greater than the allowed maximum"},
        {"short.tst", Bytes{'T', 'S'}, "Not a test file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = c.contents ? directory.WriteFile(c.name, *c.contents) : directory.Path(c.name);
        TestReader reader;
        EXPECT_EQ(MessageOf([&] { reader.OpenFile(WidePath(path)); }), c.message);
        ExpectClosedAndCleared(reader);
        EXPECT_NO_THROW(reader.OpenFile(WidePath(good)));
        EXPECT_EQ(reader.GetNumberOfSamples(), 1);
    }
}

TEST(SoundInterface, OpeningASecondFileClosesTheFirst)
{
    TemporaryDirectory directory;
    const auto path = directory.WriteFile("a.tst", TestFile(100, {5}));
    TestReader reader;
    reader.OpenFile(WidePath(path));
    // The second OpenFile is refused and also closes the file already open.
    EXPECT_EQ(MessageOf([&] { reader.OpenFile(WidePath(path)); }), "A test file is already open");
    ExpectClosedAndCleared(reader);
}

// A pipe cannot be positioned: the rewind's seek fails. Closing must still close the file.
TEST(SoundInterface, CloseClosesAFileThatCannotBeRewound)
{
    int fds[2];
    // A pipe gives a file that exists but cannot be positioned.
    ASSERT_EQ(::pipe(fds), 0);
    const Bytes bytes = TestFile(100, {1, 2, 3});
    // The whole test file goes into the pipe before anything reads it, so reads do not wait.
    ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    // On Linux this path names the pipe's read end.
    const std::filesystem::path pipePath = "/proc/self/fd/" + std::to_string(fds[0]);

    // Readers open regular files only.
    TestReader reader;
    EXPECT_EQ(MessageOf([&] { reader.OpenFile(WidePath(pipePath)); }), "Could not open " + pipePath.string());
    ExpectClosedAndCleared(reader);

    // Opening the stream directly passes by OpenFile's check and gives Close an open file whose
    // seek fails.
    reader.GetStream().open(pipePath, std::ios::binary);
    ASSERT_TRUE(reader.GetStream().is_open());
    // A byte is read so the stream has moved past the start before Close.
    EXPECT_EQ(reader.GetStream().get(), 'T');
    bool result = true;
    // Close must neither throw nor leave the file open although its rewind fails; it returns
    // false.
    EXPECT_NO_THROW(result = reader.Close());
    EXPECT_FALSE(result);
    ExpectClosedAndCleared(reader);

    ::close(fds[0]);
    ::close(fds[1]);
}

} // namespace
