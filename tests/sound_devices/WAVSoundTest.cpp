/*
 * Tests the WAV reader, WAVSound with RemoveSlack, on files built byte by byte by the
 * WavTestSupport helpers and written into a temporary directory. Each test opens a file and checks
 * the values taken from its header: rate, sample count and the byte offsets that bound the
 * samples. It then reads the samples one at a time or in blocks and compares raw values (byte
 * minus 128) with counted values, where -128 is clamped to -127. Refused files are checked by the
 * exception text MessageOf captures, and the reader must then be closed, cleared and able to open
 * a good file.
 */
#include "ReaderChecks.h"
#include "WavTestSupport.h"
#include "sound_devices/WAVSound.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ios>
#include <string>
#include <vector>

namespace {

using namespace WavTestSupport_ns;
using SoundDevicesConcrete_ns::RemoveSlack;
using SoundDevicesConcrete_ns::WAVSound;
using TestSupport_ns::TemporaryDirectory;
using Reader = WAVSound<RemoveSlack>;

// Checks the shared layer state through ReaderChecks, then that every WAV-specific field is back
// to zero or false, as it must be after a close, a refused open or a failed open.
void ExpectClosedAndCleared(Reader& reader)
{
    TestSupport_ns::ExpectLayersClosedAndCleared(reader);
    EXPECT_EQ(std::streamoff(reader.GetFirstSamplePosition()), 0);
    EXPECT_EQ(std::streamoff(reader.GetPositionAfterSamples()), 0);
    EXPECT_EQ(reader.GetBitsPerSample(), 0);
    EXPECT_EQ(reader.GetNumberOfChannels(), 0);
    EXPECT_FALSE(reader.IsDataChunkFound());
}

TEST(WAVReader, PlainFileOpensReadsToItsEndAndCloses)
{
    TemporaryDirectory directory;
    // Rate 4 with 6 samples gives a duration of 6 / 4 = 1.5 seconds.
    const auto path = directory.WriteFile("plain.wav", PlainWav({0x80, 0x00, 0xFF, 0x81, 0x7F, 0x01}, 4));
    Reader reader;
    reader.OpenFile(Wide(path));

    EXPECT_EQ(reader.GetSamplingRate(), 4);
    EXPECT_EQ(reader.GetNumberOfSamples(), 6);
    EXPECT_EQ(reader.GetDuration(), 1.5);
    EXPECT_EQ(reader.GetBitsPerSample(), 8);
    EXPECT_EQ(reader.GetNumberOfChannels(), 1);
    // The 12-byte RIFF header plus the 24-byte format chunk plus the 8-byte data chunk header put
    // the first sample at 44, and six samples end at 50.
    EXPECT_EQ(std::streamoff(reader.GetFirstSamplePosition()), 44);
    EXPECT_EQ(std::streamoff(reader.GetPositionAfterSamples()), 50);
    EXPECT_TRUE(reader.IsDataChunkFound());
    EXPECT_EQ(reader.GetSamplesRead(), 0);
    EXPECT_FALSE(reader.IsAtEnd());
    EXPECT_EQ(reader.SamplesWritten(), 0);

    std::vector<int> samples;
    while (!reader.IsAtEndOfSamples()) {
        samples.push_back(reader.ReadNextSample());
    }
    // Each sample is its byte minus 128, so 0x80 reads 0 and 0xFF reads 127. The byte 0x00 would
    // read -128, but ReadNextSample clamps it to -127, as it does 0x01.
    EXPECT_EQ(samples, (std::vector<int>{0, -127, 127, 1, -1, -127}));
    EXPECT_EQ(reader.GetSamplesRead(), 6);
    // Reaching the sample count does not set the end flag. Only a read past the data does.
    EXPECT_FALSE(reader.IsAtEnd());

    // The data chunk ends the file: the next call meets the end, counts nothing and raises
    // nothing, and so does every later one.
    EXPECT_EQ(reader.ReadNextSample(), 0);
    EXPECT_TRUE(reader.IsAtEnd());
    EXPECT_EQ(reader.ReadNextSample(), 0);
    EXPECT_EQ(reader.GetSamplesRead(), 6);

    // Close reports false after this normal read-through.
    EXPECT_FALSE(reader.Close());
    ExpectClosedAndCleared(reader);
}

TEST(WAVReader, ChunkLayoutsThatOpen)
{
    // Five samples make the data chunk odd-sized, so each file carries a pad byte after it. The
    // expected reads are 0x10 - 128 = -112, then 16, 112, -1 and 1.
    const Bytes samples = {0x10, 0x90, 0xF0, 0x7F, 0x81};
    struct Case {
        const char* name;
        Bytes file;
        std::int32_t rate;
        std::int64_t firstSample;
    };
    // Each first-sample offset is the sum of the sizes before it. For the LIST case: 12 + 24 + (8
    // + 26) + 8 = 78. For the odd junk chunk: 12 + (8 + 3 + 1 pad) + 24 + 8 = 56. For the ids
    // case, "FMT " (24 bytes) and "DATA" (12 bytes) are passed over as unknown chunks, giving 12 +
    // 24 + 24 + 12 + 8 = 80.
    const Case cases[] = {
        {"format chunk with a 2-byte extension",
         Riff(Concat({FormatChunk(Format().Extension({0, 0})), DataChunk(samples)})), 8000, 46},
        {"data chunk before the format chunk", Riff(Concat({DataChunk(samples), FormatChunk()})), 8000, 20},
        {"list chunk between format and data",
         Riff(Concat({FormatChunk(), OtherChunk("LIST", 26), DataChunk(samples)})), 8000, 78},
        {"odd-sized chunk and its pad byte before the data",
         Riff(Concat({OtherChunk("junk", 3), FormatChunk(), DataChunk(samples)})), 8000, 56},
        {"list chunk after the odd-sized data chunk",
         Riff(Concat({FormatChunk(), DataChunk(samples), OtherChunk("LIST", 10)})), 8000, 44},
        {"two format chunks: the second one's rate",
         Riff(Concat({FormatChunk(Format().Rate(11025)), FormatChunk(Format().Rate(22050)), DataChunk(samples)})), 22050, 68},
        {"1 byte after the last chunk is ignored",
         Riff(Concat({FormatChunk(), DataChunk(samples), Bytes{'L'}})), 8000, 44},
        {"7 bytes after the last chunk are ignored",
         Riff(Concat({FormatChunk(), DataChunk(samples), Bytes{'L', 'I', 'S', 'T', 9, 9, 9}})), 8000, 44},
        {"a last chunk claiming 2147483647 bytes",
         Riff(Concat({FormatChunk(), DataChunk(samples), Chunk("huge", {1, 2, 3, 4}, 2147483647u)})), 8000, 44},
        {"ids are compared byte for byte", Riff(Concat({FormatChunk(), OtherChunk("FMT ", 16),
                                                         OtherChunk("DATA", 4), DataChunk(samples)})), 8000, 80},
    };
    TemporaryDirectory directory;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reader reader;
        reader.OpenFile(Wide(directory.WriteFile("layout.wav", c.file)));
        EXPECT_EQ(reader.GetSamplingRate(), c.rate);
        EXPECT_EQ(reader.GetNumberOfSamples(), 5);
        EXPECT_EQ(std::streamoff(reader.GetFirstSamplePosition()), c.firstSample);
        EXPECT_EQ(std::streamoff(reader.GetPositionAfterSamples()), c.firstSample + 5);
        std::vector<int> read;
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(reader.IsAtEndOfSamples());
            read.push_back(reader.ReadNextSample());
        }
        EXPECT_EQ(read, (std::vector<int>{-112, 16, 112, -1, 1}));
        EXPECT_TRUE(reader.IsAtEndOfSamples());
    }
}

TEST(WAVReader, BadFilesAreRefusedWithTheirMessages)
{
    const Bytes samples = {1, 2, 3, 4};
    const Bytes fmt = FormatChunk();
    const Bytes data = DataChunk(samples);
    Bytes oneByteLonger = PlainWav(samples);
    oneByteLonger.push_back(0);
    Bytes riffx = PlainWav(samples);
    // Index 3 is the last letter of "RIFF" and index 11 the last letter of "WAVE", so each file
    // differs from a good one by a single byte.
    riffx[3] = 'X';
    Bytes wavf = PlainWav(samples);
    wavf[11] = 'e';
    // A format chunk cut by the end of the file inside the bytes that are passed over.
    Bytes cutFormat = Concat({data, Bytes{'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x40, 0x1F}});

    struct Case {
        const char* name;
        Bytes file;
        std::string message;
    };
    // The order of checks can be read from these cases. Channels are checked before bits, so
    // stereo 16-bit reports "not mono". A missing format chunk is reported before missing samples,
    // so an empty RIFF body gives "no format chunk". A second data chunk is refused even when the
    // first is empty. A file cut inside the RIFF size gets a reading error, not the invalid-file
    // message.
    const Case cases[] = {
        {"empty file", {}, "Doesn't appear to be a valid WAV file"},
        {"RIFX", riffx, "Doesn't appear to be a valid WAV file"},
        {"WAVe", wavf, "Doesn't appear to be a valid WAV file"},
        {"cut inside the WAVE id", Bytes{'R', 'I', 'F', 'F', 2, 0, 0, 0, 'W', 'A'}, "Doesn't appear to be a valid WAV file"},
        {"cut inside the RIFF size", Bytes{'R', 'I', 'F', 'F', 2, 0}, "File reading error"},
        {"one byte appended", oneByteLonger, "WAV file has incorrect length in header"},
        {"RIFF size one too small", Riff(Concat({fmt, data}), -1), "WAV file has incorrect length in header"},
        {"chunk size 2147483648", Riff(Concat({fmt, Chunk("LIST", {1, 2}, 2147483648u), data})),
         "WAV file has incorrect length in chunk identifier"},
        {"chunk size 4294967295", Riff(Concat({fmt, Chunk("data", {1, 2}, 4294967295u)})),
         "WAV file has incorrect length in chunk identifier"},
        {"format tag 3", Riff(Concat({FormatChunk(Format().Tag(3)), data})),
         "WAV file uses compression data format.  Unsupported"},
        {"format tag 65534", Riff(Concat({FormatChunk(Format().Tag(65534)), data})),
         "WAV file uses compression data format.  Unsupported"},
        {"stereo 16-bit", Riff(Concat({FormatChunk(Format().Channels(2).Bits(16)), data})), "WAV file not mono"},
        {"mono 16-bit", Riff(Concat({FormatChunk(Format().Bits(16)), data})), "WAV file not 8 bit"},
        {"sampling rate 2147483648", Riff(Concat({FormatChunk(Format().Rate(2147483648u)), data})),
         "WAV file sampling rate more than 2147483647"},
        {"sampling rate 0", Riff(Concat({FormatChunk(Format().Rate(0)), data})), "Sampling rate is 0"},
        {"format chunk cut in its passed-over bytes", Riff(cutFormat), "WAV file not 8 bit"},
        {"two data chunks, the first empty", Riff(Concat({fmt, DataChunk({}), data})),
         "WAV file has more than 1 data chunk"},
        {"two data chunks", Riff(Concat({data, fmt, data})), "WAV file has more than 1 data chunk"},
        {"empty data chunk", Riff(Concat({fmt, DataChunk({})})), "WAV file has no samples"},
        {"no data chunk", Riff(Concat({fmt, OtherChunk("LIST", 6)})), "WAV file has no samples"},
        {"no format chunk", Riff(data), "WAV file has no format chunk"},
        {"no chunks at all", Riff({}), "WAV file has no format chunk"},
    };
    TemporaryDirectory directory;
    const auto good = directory.WriteFile("good.wav", PlainWav(samples));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reader reader;
        // Every case writes to the same name, bad.wav, before it is opened.
        EXPECT_EQ(MessageOf([&] { reader.OpenFile(Wide(directory.WriteFile("bad.wav", c.file))); }), c.message);
        ExpectClosedAndCleared(reader);
        // After each refusal the same reader must still open a good file, so a failed open leaves
        // no state behind.
        reader.OpenFile(Wide(good));
        EXPECT_EQ(reader.GetNumberOfSamples(), 4);
    }
}

TEST(WAVReader, FilesThatCannotBeOpened)
{
    TemporaryDirectory directory;
    std::filesystem::create_directory(directory.Path("folder.wav"));
    for (const auto& path : {directory.Path("missing.wav"), directory.Path("folder.wav")}) {
        Reader reader;
        // The message carries the narrow form of the path, and a directory is refused exactly as a
        // missing file is.
        EXPECT_EQ(MessageOf([&] { reader.OpenFile(Wide(path)); }), "Could not open " + path.string());
        ExpectClosedAndCleared(reader);
    }
}

TEST(WAVReader, ASecondOpeningIsRefusedAndClosesTheFileHeld)
{
    TemporaryDirectory directory;
    const auto path = directory.WriteFile("a.wav", PlainWav({1, 2, 3}));
    Reader reader;
    reader.OpenFile(Wide(path));
    // The refused second open also closes the file already held, so the reader is found cleared
    // and can open it again.
    EXPECT_EQ(MessageOf([&] { reader.OpenFile(Wide(path)); }), "A WAV input file is already open");
    ExpectClosedAndCleared(reader);
    reader.OpenFile(Wide(path));
    EXPECT_EQ(reader.GetNumberOfSamples(), 3);
}

TEST(WAVReader, SampleValues)
{
    const Bytes bytes = {0, 1, 127, 128, 129, 255};
    TemporaryDirectory directory;
    Reader reader;
    reader.OpenFile(Wide(directory.WriteFile("values.wav", PlainWav(bytes))));
    std::vector<int> peeked, raw, clamped;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // PeekSample does not advance and ReadSample does, so each pair sees the same byte.
        // Neither clamps, so the byte 0 gives -128 in both.
        peeked.push_back(reader.PeekSample());
        raw.push_back(reader.ReadSample());
    }
    EXPECT_EQ(peeked, (std::vector<int>{-128, -127, -1, 0, 1, 127}));
    EXPECT_EQ(raw, peeked);

    // ResetReading clears the counts and RewindToData moves back to the first sample. Both are
    // needed to read the whole data chunk again from zero.
    reader.ResetReading();
    reader.RewindToData();
    while (!reader.IsAtEndOfSamples()) {
        clamped.push_back(reader.ReadNextSample());
    }
    EXPECT_EQ(clamped, (std::vector<int>{-127, -127, -1, 0, 1, 127}));
}

// Blocks of samples are the samples one at a time: as they are through ReadSamples, clamped and
// counted through ReadNextSamples, which stops where the file ends.
TEST(WAVReader, SamplesReadInBlocks)
{
    Bytes bytes;
    for (int i = 0; i < 300; ++i) {
        // Values of i * 37 + 128 are taken modulo 256 by the cast. The assertion makes sure the
        // byte 0x00 appears, so clamping is exercised.
        bytes.push_back(static_cast<std::uint8_t>(i * 37 + 128));
    }
    ASSERT_NE(std::find(bytes.begin(), bytes.end(), 0x00), bytes.end());
    TemporaryDirectory directory;
    Reader reader;
    reader.OpenFile(Wide(directory.WriteFile("blocks.wav", PlainWav(bytes))));
    std::vector<int> oneByOne;
    while (!reader.IsAtEndOfSamples()) {
        oneByOne.push_back(reader.ReadNextSample());
    }
    reader.ResetReading();
    reader.RewindToData();

    std::vector<std::int8_t> block(bytes.size());
    // ReadSamples returns raw values and counts nothing, which is why GetSamplesRead is still 0
    // below.
    EXPECT_EQ(reader.ReadSamples(block.data(), block.size()), bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        EXPECT_EQ(block[i], bytes[i] - 128) << i;
    }
    EXPECT_EQ(reader.GetSamplesRead(), 0);

    reader.RewindToData();
    // Only a rewind is needed here, since ReadSamples left the count at 0.
    EXPECT_EQ(reader.ReadNextSamples(block.data(), 250), 250u);
    EXPECT_EQ(reader.GetSamplesRead(), 250);
    EXPECT_FALSE(reader.IsAtEnd());
    // Of the 100 samples asked for, only the 50 left are read. The short block sets the end flag,
    // and the clamped block must match the one-by-one reads.
    EXPECT_EQ(reader.ReadNextSamples(block.data() + 250, 100), 50u);
    EXPECT_TRUE(reader.IsAtEnd());
    EXPECT_EQ(reader.GetSamplesRead(), 300);
    EXPECT_EQ(std::vector<int>(block.begin(), block.end()), oneByOne);
    EXPECT_EQ(reader.ReadNextSamples(block.data(), 10), 0u);
}

TEST(WAVReader, ResetAndRewindStartTheSamplesAgain)
{
    TemporaryDirectory directory;
    Reader reader;
    reader.OpenFile(Wide(directory.WriteFile("a.wav", PlainWav({0x81, 0x82}))));
    while (!reader.IsAtEnd()) {
        reader.ReadNextSample();
    }
    reader.ResetReading();
    reader.RewindToData();
    EXPECT_FALSE(reader.IsAtEnd());
    EXPECT_EQ(reader.GetSamplesRead(), 0);
    // PlainWav({0x81, 0x82}) holds the samples 1 and 2.
    EXPECT_EQ(reader.ReadNextSample(), 1);
    // A rewind alone changes no count.
    reader.RewindToData();
    EXPECT_EQ(reader.GetSamplesRead(), 1);
    // The rewind returns to the first sample, so 1 is read again, and the count goes on from 1.
    EXPECT_EQ(reader.ReadNextSample(), 1);
}

TEST(WAVReader, DataChunkRunningPastTheEndOfTheFile)
{
    TemporaryDirectory directory;
    // The data chunk declares 5 bytes but only 2 follow in the file. Its even body gets no pad
    // byte.
    const Bytes file = Riff(Concat({FormatChunk(), Chunk("data", {0x81, 0x82}, 5)}));
    Reader reader;
    reader.OpenFile(Wide(directory.WriteFile("short.wav", file)));
    EXPECT_EQ(reader.GetNumberOfSamples(), 5);
    EXPECT_EQ(reader.ReadNextSample(), 1);
    EXPECT_EQ(reader.ReadNextSample(), 2);
    // The count of 2 is still below the declared 5, so no end of samples is seen yet.
    EXPECT_FALSE(reader.IsAtEndOfSamples());
    // The third read meets the end of the file, and the message gives the samples read minus those
    // declared: 2 - 5 = -3.
    EXPECT_EQ(MessageOf([&] { reader.ReadNextSample(); }), "Incorrect number of samples by -3");
    EXPECT_TRUE(reader.IsAtEnd());
    EXPECT_EQ(reader.GetSamplesRead(), 2);
}

TEST(WAVReader, DataChunkRunningPastTheEndOfTheFileInBlocks)
{
    TemporaryDirectory directory;
    const Bytes file = Riff(Concat({FormatChunk(), Chunk("data", {0x81, 0x82}, 5)}));
    Reader reader;
    reader.OpenFile(Wide(directory.WriteFile("short.wav", file)));
    std::vector<std::int8_t> block(5);
    // A single block read of the five declared samples fails the same way, and the two samples it
    // did read are still counted.
    EXPECT_EQ(MessageOf([&] { reader.ReadNextSamples(block.data(), block.size()); }),
              "Incorrect number of samples by -3");
    EXPECT_TRUE(reader.IsAtEnd());
    EXPECT_EQ(reader.GetSamplesRead(), 2);
}

// With no file the read meets an end at once: 0, the end flag set, nothing counted.
TEST(WAVReader, ReadingWithoutAFileMeetsTheEnd)
{
    Reader reader;
    EXPECT_EQ(reader.ReadNextSample(), 0);
    EXPECT_TRUE(reader.IsAtEnd());
    EXPECT_EQ(reader.GetSamplesRead(), 0);
}

} // namespace
