/*
 * Tests how WAVSound writes a clone of its input: the output file, samples written as value plus
 * 128, the count of samples written and its percentage, a fresh 44-byte header, and copies of the
 * input's header and trailing bytes. CloneWithIdentityProcessing runs a clone in the order the
 * calls need: open the input, open the output, copy the header, write and count every sample,
 * check the count, copy the trailing bytes, close. The policy type decides what follows the
 * samples. With KeepSlack the clone equals its input byte for byte; with RemoveSlack only the
 * needed trailing bytes stay and the RIFF size shrinks to match. Failures are driven with no clone
 * open, a full device, and a descriptor closed under the stream.
 */
#include "WavTestSupport.h"
#include "sound_devices/WAVSound.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <ios>
#include <string>
#include <vector>

namespace {

using namespace WavTestSupport_ns;
using SoundDevicesConcrete_ns::RemoveSlack;
using SoundDevicesConcrete_ns::WAVSound;
using TestSupport_ns::TemporaryDirectory;

// Writes to this device fail, so buffered writes fail once the buffer is written out.
const std::filesystem::path fullDevice = "/dev/full";

// A reader whose clone keeps what follows the samples, for the copy of trailing bytes.
struct KeepSlack {
    // Used as WAVSound's policy type in place of RemoveSlack.
    static constexpr bool removesSlack = false;
};

// The pass of a clone with a copied header: every sample read is written back unchanged.
template <typename Reader>
void CloneWithIdentityProcessing(Reader& reader, const std::filesystem::path& input, const std::filesystem::path& clone)
{
    reader.OpenFile(Wide(input));
    reader.OpenOutputFile(Wide(clone));
    // CopyHeader writes the input's header to the clone and leaves the input at its first sample.
    reader.CopyHeader();
    while (!reader.IsAtEndOfSamples()) {
        reader.WriteSample(reader.ReadNextSample());
        // WriteSample does not count, so each write is counted separately.
        reader.CountSampleWritten();
    }
    // With every sample counted, the percentage of the declared samples is exactly 100.
    EXPECT_EQ(reader.PercentageWritten(reader.GetNumberOfSamples()), 100.0);
    reader.CheckSamplesWritten(reader.GetNumberOfSamples());
    reader.CopyTrailingBytes();
    // A false result means the clone closed without error.
    EXPECT_FALSE(reader.CloseOutputFile());
}

TEST(CloningMixIn, WriteSampleWritesValuePlus128)
{
    TemporaryDirectory directory;
    WAVSound<RemoveSlack> reader;
    // Writing with no clone open is refused with a writing error.
    EXPECT_EQ(MessageOf([&] { reader.WriteSample(0); }), "File writing error");

    const auto path = directory.Path("samples.wav");
    reader.OpenOutputFile(Wide(path));
    // Each value is written as value + 128: -128 becomes 0x00, 0 becomes 0x80 and 127 becomes
    // 0xFF.
    for (const std::int8_t value : {-128, -127, 0, 127}) {
        reader.WriteSample(value);
    }
    // WriteSample leaves the count of samples written unchanged.
    EXPECT_EQ(reader.SamplesWritten(), 0);
    EXPECT_FALSE(reader.CloseOutputFile());
    EXPECT_EQ(TemporaryDirectory::ReadFile(path), (Bytes{0x00, 0x01, 0x80, 0xFF}));
}

TEST(CloningMixIn, WriteSampleBytesWritesThemAsTheyAre)
{
    TemporaryDirectory directory;
    WAVSound<RemoveSlack> reader;
    const Bytes bytes{WAVSound<RemoveSlack>::SampleByte(-128), WAVSound<RemoveSlack>::SampleByte(-127),
                      WAVSound<RemoveSlack>::SampleByte(0), WAVSound<RemoveSlack>::SampleByte(127)};
    EXPECT_EQ(bytes, (Bytes{0x00, 0x01, 0x80, 0xFF}));
    // WriteSampleBytes writes its bytes unchanged, with no + 128 added; SampleByte gives the byte
    // for a value.
    EXPECT_EQ(MessageOf([&] { reader.WriteSampleBytes(bytes.data(), bytes.size()); }), "File writing error");

    const auto path = directory.Path("samples.wav");
    reader.OpenOutputFile(Wide(path));
    reader.WriteSampleBytes(bytes.data(), bytes.size());
    // A second, partial write of bytes 1 and 2 appends to the file.
    reader.WriteSampleBytes(bytes.data() + 1, 2);
    EXPECT_EQ(reader.SamplesWritten(), 0);
    // Only CountSamplesWritten raises the count, here by 6 for the six bytes.
    reader.CountSamplesWritten(6);
    EXPECT_EQ(reader.SamplesWritten(), 6);
    EXPECT_FALSE(reader.CloseOutputFile());
    EXPECT_EQ(TemporaryDirectory::ReadFile(path), (Bytes{0x00, 0x01, 0x80, 0xFF, 0x01, 0x80}));
}

TEST(CloningMixIn, CountOfSamplesWritten)
{
    WAVSound<RemoveSlack> reader;
    // A total of 0 counts as complete, giving 100.
    EXPECT_EQ(reader.PercentageWritten(0), 100.0);
    EXPECT_EQ(reader.PercentageWritten(200), 0.0);
    EXPECT_NO_THROW(reader.CheckSamplesWritten(0));
    for (int i = 0; i < 50; ++i) {
        reader.CountSampleWritten();
    }
    EXPECT_EQ(reader.SamplesWritten(), 50);
    EXPECT_EQ(reader.PercentageWritten(0), 100.0);
    // Samples written over the total, times 100: 50 of 200 is 25 and 50 of 25 is 200, with no cap
    // at 100.
    EXPECT_EQ(reader.PercentageWritten(200), 25.0);
    EXPECT_DOUBLE_EQ(reader.PercentageWritten(150), 100.0 / 3.0);
    EXPECT_EQ(reader.PercentageWritten(25), 200.0);
    EXPECT_NO_THROW(reader.CheckSamplesWritten(50));
    // The check needs an exact match; one fewer, one more or none is refused.
    for (const std::int64_t expected : {49, 51, 0}) {
        EXPECT_EQ(MessageOf([&] { reader.CheckSamplesWritten(expected); }), "Number of samples written incorrect");
    }
}

TEST(CloningMixIn, OpeningAndClosingTheOutputFile)
{
    TemporaryDirectory directory;
    WAVSound<RemoveSlack> reader;
    EXPECT_FALSE(reader.CloseOutputFile());

    // A directory that does not exist cannot hold the clone.
    EXPECT_EQ(MessageOf([&] { reader.OpenOutputFile(Wide(directory.Path("missing/clone.wav"))); }),
              "Could not open an output file");
    // A name with an unpaired surrogate has no path.
    std::u16string unpaired = Wide(directory.Path("clone"));
    unpaired += static_cast<char16_t>(0xDC00);
    EXPECT_EQ(MessageOf([&] { reader.OpenOutputFile(unpaired); }), "Could not open an output file");
    EXPECT_FALSE(reader.CloseOutputFile());

    // An existing file is replaced.
    const auto first = directory.WriteFile("first.wav", Bytes(100, 0x55));
    // Opening an existing 100-byte file truncates it, so it ends with only the two samples
    // written.
    reader.OpenOutputFile(Wide(first));
    reader.WriteSample(1);
    // A second open is refused without creating its file, and the first clone stays open for
    // writing.
    EXPECT_EQ(MessageOf([&] { reader.OpenOutputFile(Wide(directory.Path("second.wav"))); }),
              "An output file is already open");
    EXPECT_FALSE(std::filesystem::exists(directory.Path("second.wav")));
    reader.WriteSample(2);
    EXPECT_FALSE(reader.CloseOutputFile());
    EXPECT_EQ(TemporaryDirectory::ReadFile(first), (Bytes{0x81, 0x82}));
    // A second close with nothing open returns false.
    EXPECT_FALSE(reader.CloseOutputFile());
}

TEST(CloningMixIn, OpeningAndClosingTheInputClearTheCountButKeepTheClone)
{
    TemporaryDirectory directory;
    const auto input = directory.WriteFile("input.wav", PlainWav({1, 2, 3}));
    const auto clone = directory.Path("clone.wav");
    WAVSound<RemoveSlack> reader;
    reader.OpenOutputFile(Wide(clone));
    reader.CountSampleWritten();
    // Opening an input clears the count of samples written but leaves the clone open.
    reader.OpenFile(Wide(input));
    EXPECT_EQ(reader.SamplesWritten(), 0);
    reader.CountSampleWritten();
    reader.WriteSample(5);
    // Closing the input clears the count again, and the clone still takes writes.
    reader.Close();
    EXPECT_EQ(reader.SamplesWritten(), 0);
    reader.WriteSample(6);
    EXPECT_FALSE(reader.CloseOutputFile());
    EXPECT_EQ(TemporaryDirectory::ReadFile(clone), (Bytes{0x85, 0x86}));
}

TEST(WAVClone, FreshHeader)
{
    TemporaryDirectory directory;
    const auto path = directory.Path("fresh.wav");
    {
        WAVSound<RemoveSlack> reader;
        reader.OpenOutputFile(Wide(path));
        // 44100 samples per second and 1000 bytes of data; the expected bytes are the whole
        // 44-byte header.
        reader.WriteHeader(44100, 1000);
        EXPECT_FALSE(reader.CloseOutputFile());
        EXPECT_EQ(TemporaryDirectory::ReadFile(path),
                  (Bytes{0x52, 0x49, 0x46, 0x46, 0x0c, 0x04, 0x00, 0x00, 0x57, 0x41, 0x56, 0x45, 0x66, 0x6d, 0x74,
                         0x20, 0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x44, 0xac, 0x00, 0x00, 0x44, 0xac,
                         0x00, 0x00, 0x01, 0x00, 0x08, 0x00, 0x64, 0x61, 0x74, 0x61, 0xe8, 0x03, 0x00, 0x00}));
    }
    struct Case {
        std::uint32_t dataSize;
        std::uint32_t riffSize;
    };
    // The RIFF size is the data size plus 36, kept to 32 bits: 4294967295 + 36 wraps to 35.
    for (const auto& c : {Case{0, 36}, Case{4294967295u, 35}}) {
        SCOPED_TRACE(c.dataSize);
        WAVSound<RemoveSlack> reader;
        reader.OpenOutputFile(Wide(path));
        reader.WriteHeader(8000, c.dataSize);
        reader.CloseOutputFile();
        const Bytes header = TemporaryDirectory::ReadFile(path);
        ASSERT_EQ(header.size(), 44u);
        // The RIFF size sits at offset 4 and the data size at offset 40.
        EXPECT_EQ(UInt32At(header, 4), c.riffSize);
        EXPECT_EQ(UInt32At(header, 40), c.dataSize);
    }
}

// Files without 0x00 samples. Header copies of 1000, 1002 and 2500 bytes after the RIFF size
// and trailing parts of 1 and 1001 bytes cross the copy's block length.
struct CloneCase {
    const char* name;
    Bytes file;
    // True when bytes follow the samples in the input, such as a pad byte or further chunks.
    bool hasTrailingBytes;
    // Trailing bytes that a clone without the slack keeps: a format chunk after the samples.
    std::int64_t neededTrailingBytes = 0;
};

// Every sample is non-zero because a 0x00 sample does not come back unchanged, as
// ZeroSampleComesBackAsOne shows.
std::vector<CloneCase> CloneCases()
{
    // 301 samples make the data chunk odd, so a pad byte follows it.
    const Bytes samples = NonZeroSamples(301);
    return {
        {"plain", PlainWav(NonZeroSamples(300)), false},
        {"header of 1000 bytes", Riff(Concat({FormatChunk(), OtherChunk("LIST", 956), DataChunk(samples)})), true},
        {"header of 1002 bytes", Riff(Concat({FormatChunk(), OtherChunk("LIST", 957), DataChunk(NonZeroSamples(2))})),
         false},
        {"header of 2500 bytes", Riff(Concat({OtherChunk("junk", 2456), FormatChunk(), DataChunk(NonZeroSamples(3000))})),
         false},
        {"odd data chunk and its pad byte", PlainWav(samples), true},
        {"chunk after the data", Riff(Concat({FormatChunk(), DataChunk(samples), OtherChunk("LIST", 992)})), true},
        {"bytes after the last chunk", Riff(Concat({FormatChunk(), DataChunk(NonZeroSamples(4)), Bytes{9, 9, 9}})),
         true},
        {"format chunk after the data", Riff(Concat({DataChunk(NonZeroSamples(4)), FormatChunk()})), true, 24},
        {"format chunk after the odd data, then a chunk",
         Riff(Concat({DataChunk(samples), FormatChunk(), OtherChunk("LIST", 992)})), true, 25},
        {"format chunk between two chunks after the data",
         Riff(Concat({DataChunk(samples), OtherChunk("junk", 10), FormatChunk(), Bytes{9, 9, 9}})), true, 43},
    };
}

TEST(WAVClone, IdentityCloneEqualsItsInput)
{
    TemporaryDirectory directory;
    for (const auto& c : CloneCases()) {
        SCOPED_TRACE(c.name);
        const auto input = directory.WriteFile("input.wav", c.file);
        const auto clone = directory.Path("clone.wav");
        {
            WAVSound<KeepSlack> reader;
            // With KeepSlack the clone must equal its input byte for byte, trailing bytes
            // included.
            CloneWithIdentityProcessing(reader, input, clone);
            EXPECT_EQ(TemporaryDirectory::ReadFile(clone), c.file);
        }
        // Without trailing bytes RemoveSlack has nothing to drop, so its clone equals the input
        // too.
        if (!c.hasTrailingBytes) {
            WAVSound<RemoveSlack> reader;
            CloneWithIdentityProcessing(reader, input, clone);
            EXPECT_EQ(TemporaryDirectory::ReadFile(clone), c.file);
        }
    }
}

TEST(WAVClone, ZeroSampleComesBackAsOne)
{
    TemporaryDirectory directory;
    const Bytes file = PlainWav({0x00, 0x01, 0x80, 0xFF});
    const auto input = directory.WriteFile("input.wav", file);
    const auto clone = directory.Path("clone.wav");
    WAVSound<RemoveSlack> reader;
    CloneWithIdentityProcessing(reader, input, clone);
    Bytes expected = file;
    // Offset 44 holds the first sample of a plain file; the input byte 0x00 comes back as 0x01.
    expected[44] = 0x01;
    EXPECT_EQ(TemporaryDirectory::ReadFile(clone), expected);
}

// The clone of a file with trailing bytes ends with its samples, or with a format chunk that
// follows them; its RIFF size matches its length, and the reader opens it with the same facts.
TEST(WAVClone, WithoutTheSlackTheCloneOpensWithTheReader)
{
    TemporaryDirectory directory;
    for (const auto& c : CloneCases()) {
        if (!c.hasTrailingBytes) {
            continue;
        }
        SCOPED_TRACE(c.name);
        const auto input = directory.WriteFile("input.wav", c.file);
        const auto clonePath = directory.Path("clone.wav");
        WAVSound<RemoveSlack> reader;
        CloneWithIdentityProcessing(reader, input, clonePath);
        // The input's length less the end of its samples is its trailing part; what it holds
        // beyond the needed bytes is the slack left out of the clone.
        const std::int64_t samplesEnd = std::streamoff(reader.GetPositionAfterSamples());
        const std::int64_t trailing = static_cast<std::int64_t>(c.file.size()) - samplesEnd;
        ASSERT_GT(trailing, 0);
        const std::int64_t slack = trailing - c.neededTrailingBytes;

        const Bytes clone = TemporaryDirectory::ReadFile(clonePath);
        // The clone stops after the samples plus the needed trailing bytes.
        ASSERT_EQ(static_cast<std::int64_t>(clone.size()), samplesEnd + c.neededTrailingBytes);
        EXPECT_EQ(UInt32At(clone, 4), clone.size() - 8);
        // The RIFF size drops by exactly the slack, so it still equals the clone's length less 8.
        EXPECT_EQ(UInt32At(clone, 4), UInt32At(c.file, 4) - slack);
        // Everything after the RIFF size matches the input up to the clone's end.
        EXPECT_TRUE(std::equal(clone.begin() + 8, clone.end(), c.file.begin() + 8));

        WAVSound<RemoveSlack> cloneReader;
        cloneReader.OpenFile(Wide(clonePath));
        EXPECT_EQ(cloneReader.GetNumberOfSamples(), reader.GetNumberOfSamples());
        EXPECT_EQ(cloneReader.GetSamplingRate(), reader.GetSamplingRate());
        // The first reader is rewound so it reads alongside the clone's reader sample by sample.
        reader.ResetReading();
        reader.RewindToData();
        while (!cloneReader.IsAtEndOfSamples()) {
            ASSERT_EQ(cloneReader.ReadNextSample(), reader.ReadNextSample());
        }
    }
}

TEST(WAVClone, TrailingBytesAreLeftAloneWithoutTheSlack)
{
    TemporaryDirectory directory;
    WAVSound<RemoveSlack> reader;
    reader.OpenFile(Wide(directory.WriteFile("input.wav", PlainWav({1, 2, 3}))));
    // Three samples leave one pad byte after the data.
    EXPECT_EQ(reader.TrailingByteCount(), 1);
    const auto position = reader.TellPosition();
    reader.CopyTrailingBytes(); // no clone file: writing anything would fail
    // With RemoveSlack the pad byte is not copied and the input does not move.
    EXPECT_EQ(reader.TellPosition(), position);
}

TEST(WAVClone, HeaderCopyReturnsTheInputToItsFirstSample)
{
    TemporaryDirectory directory;
    const Bytes file = Riff(Concat({FormatChunk(), OtherChunk("LIST", 6), DataChunk({0x81, 0x82, 0x83})}));
    const auto clone = directory.Path("clone.wav");
    WAVSound<KeepSlack> reader;
    reader.OpenFile(Wide(directory.WriteFile("input.wav", file)));
    // Two samples are read first to show that CopyHeader moves the input back.
    reader.ReadNextSample();
    reader.ReadNextSample();
    reader.OpenOutputFile(Wide(clone));
    reader.CopyHeader();
    // CopyHeader returns the input to the first sample but keeps the count of samples read at 2,
    // so the next read gives the first sample, 0x81, as 1.
    EXPECT_EQ(reader.TellPosition(), reader.GetFirstSamplePosition());
    EXPECT_EQ(reader.GetSamplesRead(), 2);
    EXPECT_EQ(reader.ReadNextSample(), 1);
    reader.CloseOutputFile();
    // The copied header is every byte before the first sample, here 58.
    EXPECT_EQ(TemporaryDirectory::ReadFile(clone), Bytes(file.begin(), file.begin() + 58));
}

// The data chunk claims 3 bytes more than the file holds: the count of trailing bytes is -3.
TEST(WAVClone, ANegativeCopyTouchesNeitherStream)
{
    TemporaryDirectory directory;
    // A data chunk that declares 5 bytes but holds 2.
    const Bytes file = Riff(Concat({FormatChunk(), Chunk("data", {0x81, 0x82}, 5)}));
    const auto clone = directory.Path("clone.wav");
    WAVSound<KeepSlack> reader;
    reader.OpenFile(Wide(directory.WriteFile("input.wav", file)));
    EXPECT_EQ(reader.TrailingByteCount(), -3);
    reader.OpenOutputFile(Wide(clone));
    // WriteSample(1) puts 0x81 in the clone before the refused copies.
    reader.WriteSample(1);

    const auto inputPosition = reader.TellPosition();
    // A negative count is refused before either stream moves or fails.
    EXPECT_EQ(MessageOf([&] { reader.CopyBytesToClone(-1); }), "File writing error");
    EXPECT_EQ(reader.TellPosition(), inputPosition);
    EXPECT_TRUE(reader.GetStream().good());
    reader.WriteSample(2); // the clone has not failed

    // With KeepSlack, copying the -3 trailing bytes is refused the same way.
    EXPECT_EQ(MessageOf([&] { reader.CopyTrailingBytes(); }), "File writing error");
    EXPECT_FALSE(reader.CloseOutputFile());
    // Only the two written samples reach the clone.
    EXPECT_EQ(TemporaryDirectory::ReadFile(clone), (Bytes{0x81, 0x82}));
}

TEST(WAVClone, WritingWithoutAnOpenClone)
{
    TemporaryDirectory directory;
    WAVSound<KeepSlack> reader;
    reader.OpenFile(Wide(directory.WriteFile("input.wav", PlainWav({1, 2, 3}))));
    EXPECT_EQ(MessageOf([&] { reader.WriteHeader(8000, 3); }), "File writing error");
    reader.ResetReading();
    EXPECT_EQ(MessageOf([&] { reader.CopyHeader(); }), "File writing error");
    reader.ResetReading();
    EXPECT_EQ(MessageOf([&] { reader.CopyTrailingBytes(); }), "File writing error");

    WAVSound<KeepSlack> noTrailingBytes;
    // Two samples need no pad byte, so there are no trailing bytes and nothing is written; the
    // call succeeds with no clone open and leaves the input at offset 44, the end of its samples.
    noTrailingBytes.OpenFile(Wide(directory.WriteFile("even.wav", PlainWav({1, 2}))));
    EXPECT_NO_THROW(noTrailingBytes.CopyTrailingBytes());
    EXPECT_EQ(std::streamoff(noTrailingBytes.TellPosition()), 44);
}

TEST(WAVClone, WriteFailuresOnAFullDevice)
{
    TemporaryDirectory directory;
    // A 20000-byte chunk makes the header copy larger than the output buffer, so the failure shows
    // during the copy.
    const auto bigHeader = directory.WriteFile(
        "header.wav", Riff(Concat({FormatChunk(), OtherChunk("LIST", 20000), DataChunk({1, 2})})));
    // 20000 samples overflow the buffer the same way during the sample loop.
    const auto manySamples = directory.WriteFile("samples.wav", PlainWav(NonZeroSamples(20000)));

    // Buffered writes fail once the buffer is written out.
    {
        WAVSound<RemoveSlack> reader;
        reader.OpenFile(Wide(bigHeader));
        reader.OpenOutputFile(Wide(fullDevice));
        EXPECT_EQ(MessageOf([&] { reader.CopyHeader(); }), "File writing error");
        reader.CloseOutputFile();
    }
    {
        WAVSound<RemoveSlack> reader;
        reader.OpenFile(Wide(manySamples));
        reader.OpenOutputFile(Wide(fullDevice));
        EXPECT_EQ(MessageOf([&] {
                      while (!reader.IsAtEndOfSamples()) {
                          reader.WriteSample(reader.ReadNextSample());
                      }
                  }),
                  "File writing error");
        reader.CloseOutputFile();
    }
    // What is still buffered at the close cannot be written: the close reports it, and the
    // clone can be opened again afterwards.
    {
        WAVSound<RemoveSlack> reader;
        reader.OpenOutputFile(Wide(fullDevice));
        // The 44-byte header and one sample stay in the buffer until the close.
        reader.WriteHeader(8000, 2);
        reader.WriteSample(1);
        // CloseOutputFile returns true when the close fails.
        EXPECT_TRUE(reader.CloseOutputFile());
        const auto clone = directory.Path("clone.wav");
        // The failed close leaves no clone open, so a new one can be opened.
        reader.OpenOutputFile(Wide(clone));
        reader.WriteSample(1);
        EXPECT_FALSE(reader.CloseOutputFile());
        EXPECT_EQ(TemporaryDirectory::ReadFile(clone), Bytes{0x81});
    }
}

// Nothing is left to write out, but the file descriptor has gone: only the close fails.
TEST(WAVClone, CloseReportsAFailedClose)
{
    TemporaryDirectory directory;
    const auto clone = directory.Path("clone.wav");
    WAVSound<RemoveSlack> reader;
    reader.OpenOutputFile(Wide(clone));
    int descriptor = -1;
    // Finds the clone's descriptor by matching each link in /proc/self/fd against its path.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target == clone) {
            descriptor = std::stoi(entry.path().filename().string());
        }
    }
    ASSERT_NE(descriptor, -1);
    // Closing the descriptor under the stream makes the stream's own close fail, with nothing
    // buffered left to write.
    ASSERT_EQ(::close(descriptor), 0);
    EXPECT_TRUE(reader.CloseOutputFile());
    // The failed close still leaves the clone closed, so a second call returns false.
    EXPECT_FALSE(reader.CloseOutputFile());
}

} // namespace
