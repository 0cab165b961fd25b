/*
 * Tests ZStream, which inflates zlib data read from an input file and hands it out a byte at a
 * time, optionally keeping the first bytes for replay. The order of calls is
 * Initialise(keepLimit), then Inflate(file), which answers true when no byte is available, then
 * CurrentByte and NextByte(file) until NextByte answers true. The decoded bytes are checked
 * against zlib's own uncompress over many sizes and levels, and in those checks the file's
 * end-of-file handler is expected never to fire. Clear stops the stream; after KeepForReplay,
 * Replay hands out the kept bytes again without touching the file.
 */
#include "frame/ZStream.h"
#include "sound_devices/FileStreamMixin.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>
#include <string>

namespace {

using StreamConvenience_ns::ZStream;
using TestSupport_ns::Bytes;
using TestSupport_ns::TemporaryDirectory;

// An input file with an end-of-file handler that counts its calls, as a reader registers one.
class InputFile : public SoundDevices_ns::FileStreamMixin {
public:
    explicit InputFile(const std::filesystem::path& path)
    {
        // The handler is registered before the file is opened, so it counts every end of file met
        // while reading.
        SetEndOfFileHandler<InputFile, &InputFile::CountEndOfFile>(this);
        GetStream().open(path, std::ios::binary);
    }
    int endOfFileCalls = 0;

private:
    void CountEndOfFile() { ++endOfFileCalls; }
};

// Takes every byte the stream delivers after a start that answered exhausted.
Bytes TakeAll(ZStream& zStream, InputFile& file, bool exhausted, std::size_t limit)
{
    // exhausted is the answer of Inflate or Replay: true means not even a first byte is available.
    Bytes bytes;
    if (exhausted) {
        return bytes;
    }
    do {
        bytes.push_back(zStream.CurrentByte());
        // One byte more than the expected size is enough to catch a stream that never ends, so the
        // loop stops there.
        if (bytes.size() > limit) {
            ADD_FAILURE() << "more bytes than expected";
            break;
        }
    } while (!zStream.NextByte(file));
    return bytes;
}

// Starts the stream at the file's current position and takes every byte it delivers.
Bytes InflateAll(ZStream& zStream, InputFile& file, std::size_t limit, std::size_t keepLimit = 0)
{
    // keepLimit defaults to 0, keeping no bytes for replay.
    zStream.Initialise(keepLimit);
    return TakeAll(zStream, file, zStream.Inflate(file), limit);
}

Bytes Compress(const Bytes& data, int level)
{
    // compressBound gives the largest possible output; compress2 lowers length to the real size,
    // and the resize trims the rest.
    uLongf length = compressBound(data.size());
    Bytes compressed(length);
    EXPECT_EQ(compress2(compressed.data(), &length, data.data(), data.size(), level), Z_OK);
    compressed.resize(length);
    return compressed;
}

Bytes Uncompress(const Bytes& compressed, std::size_t size)
{
    // The buffer is one byte longer than expected, so output longer than size shows as a length
    // mismatch.
    Bytes data(size + 1);
    uLongf length = data.size();
    EXPECT_EQ(uncompress(data.data(), &length, compressed.data(), compressed.size()), Z_OK);
    data.resize(length);
    return data;
}

// Pulse-like bytes: short runs of lengths, now and then a long pulse as 0 and four bytes.
Bytes RleLikeData(std::size_t size, std::uint32_t seed)
{
    Bytes data;
    std::uint32_t state = seed;
    // A fixed linear congruential step, so each seed always gives the same data.
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    while (data.size() < size) {
        const auto r = next();
        // About one draw in 97 adds a zero and four high bytes of further draws; otherwise a run
        // of 1 to 12 equal bytes valued 8 to 31, from 1 + (r >> 8) % 12 and 8 + (r >> 20) % 24.
        if (r % 97 == 0) {
            data.push_back(0);
            for (int i = 0; i < 4; ++i) {
                data.push_back(static_cast<std::uint8_t>(next() >> 24));
            }
        } else {
            data.insert(data.end(), 1 + (r >> 8) % 12, static_cast<std::uint8_t>(8 + (r >> 20) % 24));
        }
    }
    // The last run can overshoot the size, so the data is cut back to it.
    data.resize(size);
    return data;
}

Bytes RandomData(std::size_t size, std::uint32_t seed)
{
    Bytes data(size);
    std::uint32_t state = seed;
    for (auto& byte : data) {
        state = state * 1664525u + 1013904223u;
        // Only the top byte of each state is used.
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return data;
}

class ZStreamTest : public testing::Test {
protected:
    // Writes the bytes as a file, decodes it and checks the result against zlib's uncompress.
    void ExpectDecodesLikeUncompress(const Bytes& data, int level, const Bytes& following = {})
    {
        const Bytes compressed = Compress(data, level);
        // Bytes appended after the compressed stream must not appear in what the stream delivers.
        Bytes file = compressed;
        file.insert(file.end(), following.begin(), following.end());
        InputFile input(directory.WriteFile("data.z", file));
        ZStream zStream;
        EXPECT_EQ(InflateAll(zStream, input, data.size()), Uncompress(compressed, data.size()));
        EXPECT_EQ(input.endOfFileCalls, 0);
    }

    TemporaryDirectory directory;
};

TEST_F(ZStreamTest, EmptyStreamsAndEmptyFilesDeliverNothing)
{
    // Three files in which ZStream must find nothing: no bytes, this stream, and this stream with
    // three bytes after it.
    const Bytes emptyStream{0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01};
    struct Case {
        const char* name;
        Bytes file;
    };
    Bytes followed = emptyStream;
    followed.insert(followed.end(), {1, 2, 3});
    const Case cases[] = {{"no bytes", {}}, {"empty stream", emptyStream}, {"empty stream followed by bytes", followed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InputFile input(directory.WriteFile("empty.z", c.file));
        ZStream zStream;
        zStream.Initialise();
        EXPECT_TRUE(zStream.Inflate(input));
        // With nothing decoded the current byte reads as 0, and NextByte still answers true.
        EXPECT_EQ(zStream.CurrentByte(), 0);
        EXPECT_TRUE(zStream.NextByte(input));
        EXPECT_EQ(input.endOfFileCalls, 0);
    }
}

TEST_F(ZStreamTest, DecodesLikeUncompressAtManySizes)
{
    // Sizes at and either side of 2048, 4096 and 65536, at level 0, which stores, and at levels 1,
    // 6 and 9.
    const std::size_t sizes[] = {1, 2, 100, 2047, 2048, 2049, 4095, 4096, 4097, 6144, 10000, 65535, 65536, 65537,
                                 131073, 200001};
    for (const int level : {0, 1, 6, 9}) {
        for (const auto size : sizes) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", size " << size);
            ExpectDecodesLikeUncompress(RleLikeData(size, static_cast<std::uint32_t>(size)), level);
        }
    }
}

TEST_F(ZStreamTest, BytesAfterTheStreamAreNotDecoded)
{
    const Bytes following(3000, 0xAB);
    for (const std::size_t size : {10, 2048, 5000}) {
        SCOPED_TRACE(size);
        ExpectDecodesLikeUncompress(RleLikeData(size, 7), 9, following);
        // Random data at level 0 sits as stored blocks followed by 3000 bytes of 0xAB that must
        // stay undecoded.
        ExpectDecodesLikeUncompress(RandomData(size, 7), 0, following);
    }
}

// The stream's last bytes (its checksum) fall into the next block read from the file, so the
// call that reads them produces nothing.
TEST_F(ZStreamTest, ChecksumInTheNextInputBlock)
{
    bool found[5] = {};
    // Sizes within 256 of blockSize are scanned for those whose level 0 output runs 1 to 4 bytes
    // past a block border, the first size for each spill being tested.
    for (std::size_t size = ZStream::blockSize - 256; size < ZStream::blockSize + 256; ++size) {
        const Bytes data = RandomData(size, 3);
        const auto spill = Compress(data, 0).size() % ZStream::blockSize;
        if (spill >= 1 && spill <= 4 && !found[spill]) {
            found[spill] = true;
            SCOPED_TRACE(testing::Message() << "size " << size << ", " << spill << " bytes in the next block");
            ExpectDecodesLikeUncompress(data, 0);
            ExpectDecodesLikeUncompress(data, 0, {0x55, 0x66});
        }
    }
    // The scan must have met each spill of 1 to 4 bytes, or the test covered less than it claims.
    EXPECT_TRUE(found[1] && found[2] && found[3] && found[4]);
}

// Two whole input blocks of empty stored blocks before the data: the first inflate calls yield no
// byte at all.
TEST_F(ZStreamTest, InputBlockThatYieldsNothing)
{
    const Bytes data{'p', 'u', 'l', 's', 'e', 's', 1, 2, 3, 0};
    Bytes file{0x78, 0x01};
    // Each five-byte group is one of the empty blocks; 2 * blockSize / 5 + 100 groups make them
    // fill more than two input blocks.
    for (std::size_t i = 0; i < 2 * ZStream::blockSize / 5 + 100; ++i) {
        file.insert(file.end(), {0x00, 0x00, 0x00, 0xFF, 0xFF});
    }
    // The data's own block: its length byte, a zero, the length's complement, then 0xFF, followed
    // by the ten data bytes.
    file.insert(file.end(), {0x01, static_cast<std::uint8_t>(data.size()), 0x00,
                             static_cast<std::uint8_t>(~data.size()), 0xFF});
    file.insert(file.end(), data.begin(), data.end());
    // The Adler-32 of the data, appended most significant byte first through the shifts 24, 16, 8
    // and 0.
    const auto checksum = adler32(adler32(0, nullptr, 0), data.data(), data.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        file.push_back(static_cast<std::uint8_t>(checksum >> shift));
    }
    ASSERT_GT(file.size(), 2 * ZStream::blockSize);
    // zlib itself decodes the hand-built file to the data, so a failure below points at ZStream.
    ASSERT_EQ(Uncompress(file, data.size()), data);

    InputFile input(directory.WriteFile("stored.z", file));
    ZStream zStream;
    EXPECT_EQ(InflateAll(zStream, input, data.size()), data);
}

TEST_F(ZStreamTest, FileCutInsideTheStreamEndsWithoutError)
{
    const Bytes data = RleLikeData(50000, 11);
    Bytes compressed = Compress(data, 9);
    // Half the compressed bytes are cut away; the stream must end without throwing and deliver a
    // non-empty proper prefix of the data.
    compressed.resize(compressed.size() / 2);
    InputFile input(directory.WriteFile("cut.z", compressed));
    ZStream zStream;
    Bytes delivered;
    EXPECT_NO_THROW(delivered = InflateAll(zStream, input, data.size()));
    ASSERT_GT(delivered.size(), 0u);
    ASSERT_LT(delivered.size(), data.size());
    EXPECT_TRUE(std::equal(delivered.begin(), delivered.end(), data.begin()));
}

TEST_F(ZStreamTest, DataThatIsNotZlibIsAnError)
{
    // A plain text file, and a short file whose bytes after the first two cannot be inflated.
    for (const Bytes& file : {Bytes{'n', 'o', 't', ' ', 'z', 'l', 'i', 'b'}, Bytes{0x78, 0x9C, 0xFF, 0xFF, 0xFF}}) {
        InputFile input(directory.WriteFile("bad.z", file));
        ZStream zStream;
        zStream.Initialise();
        try {
            zStream.Inflate(input);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Decompressing Z Stream error");
        }
    }
}

TEST_F(ZStreamTest, ABadFileIsAReadingError)
{
    const Bytes data = RleLikeData(100, 5);
    InputFile input(directory.WriteFile("data.z", Compress(data, 9)));
    ZStream zStream;
    zStream.Initialise();
    // With badbit set, Inflate's read throws the file error rather than a decompression error.
    input.GetStream().setstate(std::ios_base::badbit);
    try {
        zStream.Inflate(input);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "File reading error");
    }

    // A stream that only failed gives no more bytes: exhaustion.
    input.GetStream().clear(std::ios_base::failbit);
    // failbit alone counts as the end of the input, so Inflate answers exhausted.
    EXPECT_TRUE(zStream.Inflate(input));
}

TEST_F(ZStreamTest, StartingAgainGivesTheSameBytes)
{
    const Bytes data = RleLikeData(9000, 21);
    InputFile input(directory.WriteFile("data.z", Compress(data, 6)));
    ZStream zStream;
    EXPECT_EQ(InflateAll(zStream, input, data.size()), data);

    // Stopped half way, cleared, and started again from the start of the file.
    input.ClearStreamState();
    input.SeekToStart();
    zStream.Initialise();
    ASSERT_FALSE(zStream.Inflate(input));
    for (int i = 0; i < 3000; ++i) {
        // 3000 of the 9000 bytes are taken before stopping.
        zStream.NextByte(input);
    }
    zStream.Clear();
    EXPECT_TRUE(zStream.Inflate(input)); // nothing until started again
    input.ClearStreamState();
    input.SeekToStart();
    // After Initialise and a rewound file, every byte is delivered again from the start.
    EXPECT_EQ(InflateAll(zStream, input, data.size()), data);
}

// Kept bytes are the first ones inflated, up to the limit; past it the stream goes on inflating
// all the same. Replaying hands out the kept bytes up to the end given, as often as asked, and
// never touches the file.
TEST_F(ZStreamTest, KeptBytesAreHandedOutAgainWithoutInflating)
{
    // The data spans more than three input blocks.
    const Bytes data = RleLikeData(3 * ZStream::blockSize + 100, 13);
    InputFile input(directory.WriteFile("data.z", Compress(data, 6)));
    struct Case {
        const char* name;
        std::size_t keepLimit;
        std::uint64_t end;
        std::size_t replayed;
    };
    // The replayed count is the smaller of keepLimit and end: 5000 kept and an end of 77 replay
    // 77, while nothing kept replays nothing.
    const Case cases[] = {
        {"all kept", data.size(), data.size(), data.size()},
        {"all kept, replayed to a block border", data.size(), ZStream::blockSize, ZStream::blockSize},
        {"kept up to a limit inside a block", 5000, data.size(), 5000},
        {"kept up to a limit, replayed to a shorter end", 5000, 77, 77},
        {"none kept", 0, data.size(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        input.ClearStreamState();
        input.SeekToStart();
        ZStream zStream;
        EXPECT_FALSE(zStream.CanReplay());
        EXPECT_EQ(InflateAll(zStream, input, data.size(), c.keepLimit), data);
        // Position counts the bytes delivered, here all of the data.
        EXPECT_EQ(zStream.Position(), data.size());
        zStream.KeepForReplay(c.end);
        // CanReplay answers true even when no byte was kept.
        ASSERT_TRUE(zStream.CanReplay());

        const Bytes expected(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(c.replayed));
        input.GetStream().setstate(std::ios_base::badbit); // a read would fail
        for (int pass = 0; pass < 2; ++pass) {
            // Clear before each Replay; both passes give the same bytes, and Position ends at the
            // replayed count.
            zStream.Clear();
            EXPECT_EQ(TakeAll(zStream, input, zStream.Replay(), data.size()), expected);
            EXPECT_EQ(zStream.Position(), c.replayed);
        }
        // Runs of bytes come from the same kept bytes.
        if (c.replayed > 0) {
            zStream.Replay();
            // After Replay all kept bytes are available as one run from the same memory.
            EXPECT_EQ(zStream.AvailableCount(), c.replayed);
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), zStream.AvailableBytes()));
            // Skipping the whole run answers true, the end of the kept bytes.
            EXPECT_TRUE(zStream.SkipBytes(c.replayed, input));
        }

        zStream.DropKeptBytes();
        EXPECT_FALSE(zStream.CanReplay());
        // Inflate answers exhausted without throwing, though the file has badbit set, so it made
        // no read.
        EXPECT_TRUE(zStream.Inflate(input));
    }
}

} // namespace
