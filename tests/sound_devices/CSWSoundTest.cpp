/*
 * Tests the CSW pulse reader by building CSW files with the PulseFileBuilders helpers, writing
 * them into the fixture's temporary directory, and opening and reading them through OpenMessage
 * and ReadAll. Each test checks the header facts the reader reports after opening and the pulses
 * ReadNextPulse returns until it gives 0. For refused files it checks the exact message and that
 * the reader is left closed and cleared. StoreReader enables version 1.01 before any opening,
 * while a plain CSWSound refuses that version. RLE and Z-RLE files of the same pulses are
 * compared, including data sized around the inflate block and data that is cut off or runs past
 * the declared count.
 */
#include "frame/ZStream.h"
#include "sound_devices/CSWSound.h"
#include "ReaderChecks.h"
#include "support/PulseFileBuilders.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace {

using SoundDevicesConcrete_ns::CSWSound;
using namespace TestSupport_ns;

// The store's reader, which also takes version 1.01 files.
struct StoreReader : CSWSound {
    // AllowVersion101 runs in the constructor, so it is already in force for the first OpenFile.
    StoreReader() { AllowVersion101(); }
};

// A reader that is closed or that refused a file must report zero for every count and version, a
// low first pulse, an encoding application of 17 zero bytes and an empty creator signature.
void ExpectClosedAndCleared(CSWSound& reader)
{
    ExpectLayersClosedAndCleared(reader);
    EXPECT_EQ(reader.GetNumberOfPulses(), 0);
    EXPECT_EQ(reader.GetCompressionType(), 0);
    EXPECT_EQ(reader.GetMajorVersion(), 0);
    EXPECT_FALSE(reader.FirstPulseIsHigh());
    // The encoding application is compared as 17 raw bytes: 16 characters plus a terminator.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reader.GetEncodingApplication()), 17), std::string(17, '\0'));
    EXPECT_STREQ(reader.GetCreatorSignature(), "");
}

// The fixture owns a temporary directory, so every file a test writes lives under it.
class CSWReader : public testing::Test {
protected:
    TemporaryDirectory directory;

    // Writing again under the same name replaces the earlier file, which is why tests that open
    // two files at once give them different names.
    std::filesystem::path Write(const CSWFile& file, const std::string& name = "pulses.csw")
    {
        return directory.WriteFile(name, file.Build());
    }
};

TEST_F(CSWReader, EachVersionAndCompressionGivesThePulsesAndFacts)
{
    // Values up to 255 take one RLE byte and larger ones take a five-byte escape, so this list
    // mixes both kinds. Its sum is 1000066183 samples.
    const Pulses pulses{1, 255, 256, 1000000000, 5, 2, 65536, 128};
    struct Case {
        const char* name;
        CSWFile file;
        std::uint8_t major;
        // The byte offset where pulse data starts is 0x20 for a 1.01 header and 0x34 for a version
        // 2 header.
        std::int64_t firstPulsePosition;
    };
    std::vector<Case> cases{
        {"1.01 RLE", CSW101File(pulses, 22050), 1, 0x20},
        {"2 RLE", CSW2File(pulses, cswRLE, 22050), 2, 0x34},
        {"2 Z-RLE", CSW2File(pulses, cswZRLE, 22050), 2, 0x34},
        {"2 RLE with an extension", CSW2File(pulses, cswRLE, 22050), 2, 0x34 + 6},
    };
    // The last case gets one extension entry with three data bytes, which moves its first pulse
    // position six bytes past 0x34.
    cases.back().file.headerExtension = CSWHeaderExtension({{5, {1, 2, 3}}});
    // The loop takes a non-const reference because the flags loop below changes each case's file
    // in place.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case is built and read twice: once with flags 0 and once with the first-pulse-high
        // flag.
        for (const std::uint8_t flags : {std::uint8_t{0}, cswFirstPulseHigh}) {
            c.file.flags = flags;
            StoreReader reader;
            ASSERT_EQ(OpenMessage(reader, Write(c.file)), "");
            EXPECT_EQ(reader.GetMajorVersion(), c.major);
            EXPECT_EQ(reader.GetCompressionType(), c.file.compression);
            EXPECT_EQ(reader.FirstPulseIsHigh(), flags != 0);
            EXPECT_EQ(reader.GetSamplingRate(), 22050);
            EXPECT_EQ(static_cast<std::int64_t>(reader.GetFirstPulsePosition()), c.firstPulsePosition);
            EXPECT_EQ(reader.GetNumberOfPulses(), static_cast<std::int32_t>(pulses.size()));
            EXPECT_EQ(reader.GetNumberOfSamples(), Sum(pulses));
            // Duration is samples divided by the sampling rate: 1000066183 / 22050 is about
            // 45354.48 seconds.
            EXPECT_DOUBLE_EQ(reader.GetDuration(), static_cast<double>(Sum(pulses)) / 22050.0);
            EXPECT_EQ(reader.GetPulsesCounted(), 0);
            EXPECT_EQ(reader.GetSamplesRead(), 0);

            EXPECT_EQ(ReadAll(reader), pulses);
            EXPECT_EQ(reader.GetPulsesCounted(), static_cast<std::int32_t>(pulses.size()));
            EXPECT_EQ(reader.GetSamplesRead(), Sum(pulses));
            // Once the pulses are used up, ReadNextPulse keeps returning 0.
            EXPECT_EQ(reader.ReadNextPulse(), 0);

            // A second pass from the first pulse gives the same pulses.
            reader.ResetReading();
            // ResetReading and then RewindToData are called before every reread in these tests,
            // and this pass must give the same pulses as the first.
            reader.RewindToData();
            EXPECT_EQ(ReadAll(reader), pulses);

            EXPECT_FALSE(reader.Close());
            ExpectClosedAndCleared(reader);
        }
    }
}

// The size of the blocks the Z-RLE reader inflates at a time; the boundary tests below are placed
// around it.
constexpr std::size_t inflateBlock = StreamConvenience_ns::ZStream::blockSize;

// RLE data of a given size in which escaped pulses straddle the blocks of the inflate stream.
Pulses PulsesOfRLESize(std::size_t size, std::size_t escapeAt)
{
    // Builds pulses whose RLE encoding is exactly size bytes long. Each ordinary pulse is 1 to 255
    // and takes one byte. An escaped pulse of 1000 or more takes five bytes and starts at escapeAt
    // and at every later block step from it.
    Pulses pulses;
    std::size_t bytes = 0;
    while (bytes < size) {
        const bool escapeHere = bytes == escapeAt || (bytes > escapeAt && (bytes - escapeAt) % inflateBlock == 0);
        // An escape is placed only where five bytes still fit. Example: with size 2*block and
        // escapeAt block-2, the escape covers bytes block-2 to block+2 and so crosses the first
        // block boundary. The next one, at 2*block-2, has only 2 bytes left and becomes a one-byte
        // pulse.
        if (escapeHere && size - bytes >= 5) {
            pulses.push_back(1000 + static_cast<std::uint32_t>(bytes));
            bytes += 5;
        } else {
            // 1 + bytes % 255 ranges from 1 to 255, so an ordinary pulse is never 0 and never
            // needs an escape.
            pulses.push_back(1 + static_cast<std::uint32_t>(bytes % 255));
            ++bytes;
        }
    }
    return pulses;
}

TEST_F(CSWReader, RLEAndZRLETwinsGiveIdenticalPulses)
{
    std::vector<Pulses> lists;
    constexpr std::size_t block = inflateBlock;
    // Sizes sit one byte either side of one and two blocks. For the escape positions: block-5 ends
    // exactly at the boundary, while block-4, block-2 and block-1 cross it by one, three and four
    // bytes.
    for (const std::size_t size : {block - 1, block, block + 1, 2 * block, 2 * block + 1}) {
        for (const std::size_t escapeAt : {block - 5, block - 4, block - 2, block - 1}) {
            lists.push_back(PulsesOfRLESize(size, escapeAt));
            // This checks that the builder really produced the intended number of RLE bytes;
            // otherwise the boundary cases would not test anything.
            ASSERT_EQ(RLEData(lists.back()).size(), size);
        }
    }
    Pulses large;
    for (std::uint32_t i = 0; i < 200000; ++i) {
        // Every seventh pulse is escaped with the value 300+i, and the list is spread over many
        // inflate blocks.
        large.push_back(i % 7 == 0 ? 300 + i : 1 + i % 255);
    }
    lists.push_back(large);

    for (const auto& pulses : lists) {
        SCOPED_TRACE(RLEData(pulses).size());
        StoreReader rle;
        StoreReader zrle;
        // The two files need separate names because both stay open at the same time.
        ASSERT_EQ(OpenMessage(rle, Write(CSW2File(pulses, cswRLE), "rle.csw")), "");
        ASSERT_EQ(OpenMessage(zrle, Write(CSW2File(pulses, cswZRLE), "zrle.csw")), "");
        EXPECT_EQ(rle.GetNumberOfSamples(), zrle.GetNumberOfSamples());
        const auto rlePulses = ReadAll(rle);
        EXPECT_EQ(rlePulses, pulses);
        // Z-RLE is checked against what the RLE twin gave, and the RLE pulses against the source
        // list.
        EXPECT_EQ(ReadAll(zrle), rlePulses);

        // Read again in runs: the same pulses, counts and samples.
        for (StoreReader* reader : {&rle, &zrle}) {
            reader->ResetReading();
            reader->RewindToData();
            EXPECT_EQ(ReadAllInRuns(*reader), pulses);
            EXPECT_EQ(reader->GetPulsesCounted(), static_cast<std::int32_t>(pulses.size()));
            EXPECT_EQ(reader->GetSamplesRead(), Sum(pulses));
            // After reading in runs to the end, another run gives nothing.
            EXPECT_TRUE(reader->ReadOneBytePulses().empty());
        }
    }
}

TEST_F(CSWReader, EmptyZRLEData)
{
    const Bytes emptyZlibStream{0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01};
    // Data with no bytes at all and an eight-byte zlib stream must both open with no pulses.
    for (const auto& data : {Bytes{}, emptyZlibStream}) {
        SCOPED_TRACE(data.size());
        CSWFile file = CSW2File({}, cswZRLE);
        file.pulseData = data;

        // With 0 declared, empty data is accepted.
        file.declaredPulses = 0;
        StoreReader reader;
        ASSERT_EQ(OpenMessage(reader, Write(file)), "");
        EXPECT_EQ(reader.GetNumberOfPulses(), 0);
        EXPECT_EQ(reader.GetNumberOfSamples(), 0);
        EXPECT_EQ(reader.ReadNextPulse(), 0);
        EXPECT_TRUE(reader.IsAtEnd());
        // The close is needed because a second opening of an open reader is refused.
        reader.Close();

        file.declaredPulses = 3;
        // The difference is pulses found minus pulses declared: 0 - 3.
        EXPECT_EQ(OpenMessage(reader, Write(file)), "Incorrect number of pulses by -3");
        ExpectClosedAndCleared(reader);
    }
}

// All that zlib can inflate from a stream that may be cut off.
std::size_t InflatableBytes(const Bytes& compressed, std::size_t room)
{
    // The output room is the full inflated size, so one call can produce everything a cut stream
    // still yields.
    Bytes out(room);
    z_stream stream{};
    EXPECT_EQ(inflateInit(&stream), Z_OK);
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // Only the count of bytes produced matters here; inflate's return code is not used.
    inflate(&stream, Z_SYNC_FLUSH);
    const std::size_t produced = out.size() - stream.avail_out;
    inflateEnd(&stream);
    return produced;
}

// One-byte pulses in runs that compress to long matches. Wherever the compressed data is cut
// off, every byte that zlib can still inflate counts as a pulse in the shortfall.
TEST_F(CSWReader, CutOffZRLEDataReportsTheShortfallOfAllItsInflatableBytes)
{
    Bytes rle;
    // Run lengths are 1 to 300 and byte values 1 to 200, so every byte is a one-byte pulse and no
    // escape occurs. For example, run 0 is one byte of 1, and run 1 is 38 bytes of 12. The last
    // run may push the total a little past 200000.
    for (std::uint32_t run = 0; rle.size() < 200000; ++run) {
        rle.insert(rle.end(), 1 + (run * 37) % 300, static_cast<std::uint8_t>(1 + (run * 11) % 200));
    }
    // Level 9 gives the long matches that let a few compressed bytes inflate to many pulses.
    const Bytes compressed = ZlibCompressed(rle, 9);
    CSWFile file = CSW2File({}, cswZRLE);
    // Every RLE byte is declared as a pulse, so the expected difference is the inflatable bytes
    // minus all of them.
    file.declaredPulses = static_cast<std::uint32_t>(rle.size());
    // Cuts start at byte 20 and step by 7, always short of the full stream, so every case is
    // truncated.
    for (std::size_t cut = 20; cut < compressed.size(); cut += 7) {
        SCOPED_TRACE(cut);
        file.pulseData = Bytes(compressed.begin(), compressed.begin() + static_cast<std::ptrdiff_t>(cut));
        const auto inflatable = static_cast<std::int64_t>(InflatableBytes(*file.pulseData, rle.size()));
        StoreReader reader;
        // Example: if 150000 bytes still inflate out of 200010, the message reads "by -50010".
        ASSERT_EQ(OpenMessage(reader, Write(file)),
                  "Incorrect number of pulses by " + std::to_string(inflatable - static_cast<std::int64_t>(rle.size())));
    }
}

// Z-RLE data are kept as they inflate up to five bytes a declared pulse, the most the declared
// pulses can take. Pulses past that are refused with the count's difference, as RLE data are; an
// escaped 0 that ends the pulses may lie past it, or across it, with bytes after it that are
// never read.
TEST_F(CSWReader, DataAroundFiveBytesADeclaredPulse)
{
    // All three pulses are above 255, so each takes five RLE bytes: 15 bytes for 3 declared,
    // exactly the limit.
    const Pulses longPulses{256, 70000, 1000000000};
    const Bytes escapedZero{0x00, 0x00, 0x00, 0x00, 0x00};
    const auto join = [](Bytes first, const Bytes& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    struct Case {
        const char* name;
        Bytes rle;
        std::uint32_t declared;
        std::string message;
        Pulses pulses;
    };
    // Example: "an escaped 0 across it" has 1 + 5 = 6 bytes of pulses against a limit of 2*5 = 10.
    // Its escaped 0 spans bytes 6 to 10 and so crosses the limit. In "past the declared count in a
    // kept block", 10000 bytes stay under 3000*5 = 15000, so every byte is counted: 10000 - 3000 =
    // 7000.
    const Case cases[] = {
        {"exactly five bytes a pulse", RLEData(longPulses), 3, "", longPulses},
        {"one byte past", join(RLEData(longPulses), {9}), 3, "Incorrect number of pulses by 1", {}},
        {"a long pulse past", join(RLEData(longPulses), RLEData({300})), 3, "Incorrect number of pulses by 1", {}},
        {"far past", join(RLEData(longPulses), Bytes(5000, 9)), 3, "Incorrect number of pulses by 5000", {}},
        // Inflated blocks land in the kept bytes until the count passes the declared one.
        {"past the declared count in a kept block", Bytes(10000, 9), 3000, "Incorrect number of pulses by 7000", {}},
        {"past, cut inside an escape", join(RLEData(longPulses), {0x00, 0x01}), 3, "Unexpected end of file", {}},
        {"an escaped 0 past it", join(join(RLEData(longPulses), escapedZero), {0x00, 0x12}), 3, "", longPulses},
        {"an escaped 0 across it", join(RLEData({7, 264}), escapedZero), 2, "", {7, 264}},
        {"none declared, an escaped 0 first", join(escapedZero, {1, 2, 3}), 0, "", {}},
    };
    for (const auto& c : cases) {
        for (const auto compression : {cswRLE, cswZRLE}) {
            SCOPED_TRACE(testing::Message() << c.name << ", compression " << static_cast<int>(compression));
            CSWFile file = CSW2File({}, compression);
            file.rleData = c.rle;
            file.declaredPulses = c.declared;
            // Every case here is version 2, so the plain reader is enough.
            CSWSound reader;
            ASSERT_EQ(OpenMessage(reader, Write(file)), c.message);
            // A refused file has no pulses to check.
            if (!c.message.empty()) {
                continue;
            }
            EXPECT_EQ(reader.GetNumberOfSamples(), Sum(c.pulses));
            // Two passes show that rewinding after reaching the end gives the same pulses again.
            for (int pass = 0; pass < 2; ++pass) {
                reader.ResetReading();
                reader.RewindToData();
                EXPECT_EQ(ReadAll(reader), c.pulses);
                EXPECT_TRUE(reader.IsAtEnd());
            }
        }
    }
}

TEST_F(CSWReader, EscapedPulsesAndTheEndOfTheData)
{
    struct Case {
        const char* name;
        Bytes rle;
        Pulses pulses;
    };
    // Each case pairs raw RLE bytes with the pulses they must give. The declared count is taken
    // from the expected pulses, so only the decoding is under test.
    const Case cases[] = {
        {"short values", {0x05, 0xFF, 0x00, 0x00, 0x01, 0x00, 0x00}, {5, 255, 256}},
        {"escape below 256", {0x00, 0x05, 0x00, 0x00, 0x00}, {5}},
        {"largest pulse", {0x01, 0x00, 0x00, 0xCA, 0x9A, 0x3B}, {1, 1000000000}},
        {"no data", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto compression : {cswRLE, cswZRLE}) {
            CSWFile file = CSW2File({}, compression);
            file.rleData = c.rle;
            // "no data" declares 0 pulses, matching its empty data.
            file.declaredPulses = static_cast<std::uint32_t>(c.pulses.size());
            CSWSound reader;
            ASSERT_EQ(OpenMessage(reader, Write(file)), "");
            EXPECT_EQ(ReadAll(reader), c.pulses);
        }
    }
}

// An escaped length of 0 ends the pulses; a version 2 file still has its count checked there.
TEST_F(CSWReader, EscapedZeroEndsThePulses)
{
    // A pulse of 5, then the same five zero bytes as the escaped 0 above, then two bytes that must
    // not be read as pulses.
    const Bytes rle{0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x08};
    for (const auto compression : {cswRLE, cswZRLE}) {
        SCOPED_TRACE(static_cast<int>(compression));
        CSWFile file = CSW2File({}, compression);
        file.rleData = rle;

        file.declaredPulses = 1;
        CSWSound reader;
        ASSERT_EQ(OpenMessage(reader, Write(file)), "");
        // The trailing bytes 7 and 8 are counted neither in the pulses nor in the samples.
        EXPECT_EQ(reader.GetNumberOfPulses(), 1);
        EXPECT_EQ(reader.GetNumberOfSamples(), 5);
        EXPECT_EQ(ReadAll(reader), Pulses{5});
        EXPECT_TRUE(reader.IsAtEnd());
        EXPECT_EQ(reader.ReadNextPulse(), 0);
        // The reader is closed so that the same object can open the rewritten file.
        reader.Close();

        file.declaredPulses = 3;
        // One pulse found before the escaped 0, minus 3 declared, gives -2.
        EXPECT_EQ(OpenMessage(reader, Write(file)), "Incorrect number of pulses by -2");
    }

    // No declared count is set on this 1.01 file, yet it opens with the single pulse before the
    // escaped 0.
    CSWFile version1 = CSW101File({});
    version1.rleData = rle;
    StoreReader reader;
    ASSERT_EQ(OpenMessage(reader, Write(version1)), "");
    EXPECT_EQ(reader.GetNumberOfPulses(), 1);
    EXPECT_EQ(ReadAll(reader), Pulses{5});
}

TEST_F(CSWReader, AcceptedHeaderVariants)
{
    struct Case {
        const char* name;
        std::function<void(CSWFile&)> change;
        std::string encodingApplication;
        std::string creatorSignature;
        bool entryType1;
        bool firstPulseHigh;
    };
    // Sixteen printable characters fill the whole application field, including a space and a
    // tilde.
    const std::string printable16 = "Vel Marra 1.0 ~!";
    const Case cases[] = {
        {"minor 1", [](CSWFile& f) { f.minorVersion = 1; }, "", "", false, false},
        {"minor 255", [](CSWFile& f) { f.minorVersion = 255; }, "", "", false, false},
        {"flags 0xFE", [](CSWFile& f) { f.flags = 0xFE; }, "", "", false, false},
        {"16 printable", [&](CSWFile& f) { f.encodingApplication = printable16; }, printable16, "", false, false},
        {"abc then zeros", [](CSWFile& f) { f.encodingApplication = "abc"; }, "abc", "", false, false},
        {"signature flag without extension", [](CSWFile& f) { f.flags = cswCreatorSignatureFlag | 1; }, "", "",
            false, true},
        {"one empty entry of type 7", [](CSWFile& f) { f.headerExtension = {1, 7, 0}; }, "", "", false, false},
        {"count 0 reads one entry", [](CSWFile& f) { f.headerExtension = {0, 5, 0}; }, "", "", false, false},
        {"127 entries fill the longest extension",
            [](CSWFile& f) {
                // One count byte plus 127 two-byte entries makes 1 + 254 = 255 bytes.
                f.headerExtension = {127};
                for (int i = 0; i < 127; ++i) {
                    f.headerExtension.insert(f.headerExtension.end(), {9, 0});
                }
            },
            "", "", false, false},
        {"type 1 entry", [](CSWFile& f) { f.headerExtension = CSWHeaderExtension({{1, {0xFF, 0x00, 0x80}}}); }, "",
            "", true, false},
        {"creator signature",
            [](CSWFile& f) {
                f.flags = cswCreatorSignatureFlag;
                f.headerExtension = CreatorSignatureExtension("A. Tester, 2024");
            },
            "", "A. Tester, 2024", false, false},
        {"empty creator signature",
            [](CSWFile& f) {
                f.flags = cswCreatorSignatureFlag;
                f.headerExtension = CreatorSignatureExtension("");
            },
            "", "", false, false},
        {"signature among other entries",
            [](CSWFile& f) {
                f.flags = cswCreatorSignatureFlag;
                f.encodingApplication = "CSW encoder";
                f.headerExtension = CSWHeaderExtension({{3, {1, 2}}, {2, {'S', 'i', 'g'}}, {1, {}}});
            },
            "CSW encoder", "Sig", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every variant changes only the header, so the same three pulses must come back each
        // time.
        CSWFile file = CSW2File({3, 4, 300});
        c.change(file);
        CSWSound reader;
        ASSERT_EQ(OpenMessage(reader, Write(file)), "");
        std::string application = c.encodingApplication;
        // The expected name is padded with zeros to the 17 bytes the reader exposes.
        application.resize(17, '\0');
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(reader.GetEncodingApplication()), 17), application);
        EXPECT_EQ(reader.GetCreatorSignature(), c.creatorSignature);
        EXPECT_EQ(reader.HasExtensionEntryType1(), c.entryType1);
        EXPECT_EQ(reader.FirstPulseIsHigh(), c.firstPulseHigh);
        EXPECT_EQ(ReadAll(reader), (Pulses{3, 4, 300}));
    }

    // Version 1.01: any reserved bytes, and flags bit 0 alone.
    CSWFile version1 = CSW101File({9});
    // Any values in the 1.01 reserved bytes are accepted.
    version1.reserved = {0xFF, 0x12, 0x80};
    version1.flags = cswFirstPulseHigh;
    StoreReader reader;
    ASSERT_EQ(OpenMessage(reader, Write(version1)), "");
    EXPECT_TRUE(reader.FirstPulseIsHigh());
    EXPECT_EQ(ReadAll(reader), Pulses{9});
}

TEST_F(CSWReader, RefusedFiles)
{
    // These are the reader's exact texts, and the cases below compare them character for
    // character.
    const std::string invalidFile = "Doesn't appear to be a valid CSW file";
    const std::string unsupportedVersion = "Not a supported version of CSW file format";
    const std::string unsupportedCompression = "Not a supported compression type";
    const std::string invalidExtension = "Doesn't appear to have a valid header extention";
    const Pulses pulses{10, 20, 30};
    struct Case {
        const char* name;
        std::function<void(CSWFile&)> change;
        std::string message;
        // When set, the case uses a plain CSWSound, which refuses version 1.01, instead of
        // StoreReader.
        bool creationReader = false;
        // Applied to the built file's bytes.
        std::function<void(Bytes&)> edit = nullptr;
    };
    // Used by cases whose damage comes only from the byte edit.
    const auto keep = [](CSWFile&) {};
    // Cases listing only three fields use the StoreReader and no byte edit. The "ends inside an
    // extension entry that declares 2000000000 pulses" case reaches a reading error rather than
    // the range error, so 2000000000 passes the check that 2000000001 fails.
    const std::vector<Case> cases{
        {"5 bytes", keep, invalidFile, false, [](Bytes& b) { b.resize(5); }},
        {"22 bytes", keep, invalidFile, false, [](Bytes& b) { b.resize(22); }},
        {"signature byte wrong", keep, invalidFile, false, [](Bytes& b) { b[10] = 'q'; }},
        {"terminator wrong", keep, invalidFile, false, [](Bytes& b) { b[22] = 0x1B; }},
        {"ends after the terminator", keep, unsupportedVersion, false, [](Bytes& b) { b.resize(23); }},
        {"version 1.00", [](CSWFile& f) { f = CSW101File({1}); f.minorVersion = 0; }, unsupportedVersion},
        {"version 3.00", [](CSWFile& f) { f.majorVersion = 3; }, unsupportedVersion},
        {"version 0.01", [](CSWFile& f) { f.majorVersion = 0; f.minorVersion = 1; }, unsupportedVersion},
        {"version 1.01 in the creation's reader", [](CSWFile& f) { f = CSW101File({1}); }, unsupportedVersion,
            true},
        {"version 1.01 Z-RLE", [](CSWFile& f) { f = CSW101File({1}); f.compression = cswZRLE; },
            unsupportedCompression},
        {"compression 0", [](CSWFile& f) { f.compression = 0; }, unsupportedCompression},
        {"compression 3", [](CSWFile& f) { f.compression = 3; }, unsupportedCompression},
        {"version 1.01 flags 0x03", [](CSWFile& f) { f = CSW101File({1}); f.flags = 0x03; },
            "Flags bits 1 to 7 are not 0"},
        {"version 1.01 flags 0x80", [](CSWFile& f) { f = CSW101File({1}); f.flags = 0x80; },
            "Flags bits 1 to 7 are not 0"},
        {"sampling rate 0", [](CSWFile& f) { f.samplingRate = 0; }, "Sampling rate is 0"},
        {"version 1.01 sampling rate 0", [](CSWFile& f) { f = CSW101File({1}, 0); }, "Sampling rate is 0"},
        {"sampling rate 2^31", [](CSWFile& f) { f.samplingRate = 2147483648u; },
            "Sampling rate is greater than the allowed maximum"},
        {"declared 2000000001", [](CSWFile& f) { f.declaredPulses = 2000000001; },
            "Number of pulses is outwith the valid range"},
        {"application with a 0 inside", [](CSWFile& f) { f.encodingApplication = std::string("ab\0c", 4); },
            invalidExtension},
        {"application with 0x0A", [](CSWFile& f) { f.encodingApplication = "ab\ncd"; }, invalidExtension},
        {"application with 0xC3", [](CSWFile& f) { f.encodingApplication = "caf\xC3"; }, invalidExtension},
        {"application with 127", [](CSWFile& f) { f.encodingApplication = "ab\x7F"; }, invalidExtension},
        {"ends inside the encoding application",
            [](CSWFile& f) {
                f.declaredPulses = 0;
                // The application field runs from 0x24 to 0x34, so the cut at 0x24+2 ends two
                // bytes into it.
                f.encodingApplication = "abc";
            },
            "File reading error", false, [](Bytes& b) { b.resize(0x24 + 2); }},
        {"ends inside an extension entry that declares 2000000000 pulses", keep, "File reading error", false,
            [](Bytes& b) { b = FromHex(cswCutInsideHeaderExtension); }},
        {"ends inside an extension entry", [](CSWFile& f) { f.headerExtension = {1, 9, 4, 'a', 'b', 'c', 'd'}; },
            "File reading error", false, [](Bytes& b) { b.resize(0x34 + 4); }},
        {"version 1.01 ends inside its reserved bytes", [](CSWFile& f) { f = CSW101File({}); }, "File reading error",
            false, [](Bytes& b) { b.pop_back(); }},
        {"extension length 1", [](CSWFile& f) { f.headerExtension = {1}; }, invalidExtension},
        {"extension length 2", [](CSWFile& f) { f.headerExtension = {1, 7}; }, invalidExtension},
        {"entries shorter than the extension", [](CSWFile& f) { f.headerExtension = {1, 7, 0, 0}; },
            invalidExtension},
        {"entries longer than the extension",
            [](CSWFile& f) {
                f.headerExtension = {1, 7, 2, 0, 0};
                // The stated extension length of 4 is one byte short of the five bytes the entry
                // takes.
                f.headerExtensionLength = 4;
            },
            invalidExtension},
        {"signature without the flag", [](CSWFile& f) { f.headerExtension = CreatorSignatureExtension("Me"); },
            invalidExtension},
        {"two signatures",
            [](CSWFile& f) {
                f.flags = cswCreatorSignatureFlag;
                f.headerExtension = CSWHeaderExtension({{2, {'A'}}, {2, {'B'}}});
            },
            invalidExtension},
        {"signature byte 127",
            [](CSWFile& f) {
                f.flags = cswCreatorSignatureFlag;
                f.headerExtension = CreatorSignatureExtension("a\x7F");
            },
            invalidExtension},
        {"signature past the end of the file",
            [](CSWFile& f) {
                f.flags = cswCreatorSignatureFlag;
                // The entry claims 9 bytes of signature, but only two follow and no pulse data
                // comes after them.
                f.headerExtension = {1, 2, 9, 'a', 'b'};
                f.pulseData = Bytes{};
            },
            invalidExtension},
        {"declared one less", [](CSWFile& f) { f.declaredPulses = 2; }, "Incorrect number of pulses by 1"},
        {"declared two more", [](CSWFile& f) { f.declaredPulses = 5; }, "Incorrect number of pulses by -2"},
        {"Z-RLE declared two more",
            [](CSWFile& f) {
                // This is the Z-RLE form of the "declared two more" case: 3 found minus 5
                // declared.
                f.compression = cswZRLE;
                f.declaredPulses = 5;
            },
            "Incorrect number of pulses by -2"},
        {"RLE ends inside an escape", [](CSWFile& f) { f.rleData = Bytes{7, 0x00, 0x12, 0x34}; },
            "Unexpected end of file"},
        {"Z-RLE ends inside an escape",
            [](CSWFile& f) {
                f.compression = cswZRLE;
                f.rleData = Bytes{7, 0x00, 0x12, 0x34};
            },
            "Unexpected end of file"},
        {"pulse above the limit", [](CSWFile& f) { f.pulses = {1, 1000000001}; },
            "A pulse is longer than the allowed maximum"},
        {"Z-RLE data not zlib",
            [](CSWFile& f) {
                // Four bytes that are not a zlib stream fail in the first inflate.
                f.compression = cswZRLE;
                f.pulseData = Bytes{0x12, 0x34, 0x56, 0x78};
            },
            "Decompressing Z Stream error"},
        // One block of fixed codes: eleven bytes, a pulse above the limit first, then a match
        // that reaches back past them. The first inflate call meets the damage before any pulse
        // is read, however few bytes the declared pulses take.
        {"Z-RLE damaged inside the first block",
            [](CSWFile& f) {
                f.compression = cswZRLE;
                f.declaredPulses = 2;
                f.pulseData = Bytes{0x78, 0x01, 0x63, 0x60, 0x3C, 0x35, 0xCB, 0x9A, 0x91,
                                    0x89, 0x99, 0x85, 0x95, 0x0D, 0x78, 0x01, 0x00, 0x00};
            },
            "Decompressing Z Stream error"},
    };
    // The valid file is written once under its own name, so the per-case "bad.csw" never replaces
    // it.
    const auto good = Write(CSW2File(pulses), "good.csw");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSWFile file = CSW2File(pulses);
        c.change(file);
        // The byte edit is applied after Build, so it can cut or corrupt bytes the builder would
        // otherwise keep consistent.
        Bytes bytes = file.Build();
        if (c.edit) {
            c.edit(bytes);
        }
        directory.WriteFile("bad.csw", bytes);
        StoreReader storeReader;
        CSWSound creationReader;
        // The cast gives both branches of the conditional the type CSWSound&.
        CSWSound& reader = c.creationReader ? creationReader : static_cast<CSWSound&>(storeReader);
        EXPECT_EQ(OpenMessage(reader, directory.Path("bad.csw")), c.message);
        // After the refusal, the same reader must open a valid file and read all of its pulses.
        ExpectClosedAndCleared(reader);
        // The refused file leaves nothing behind.
        EXPECT_EQ(OpenMessage(reader, good), "");
        EXPECT_EQ(ReadAll(reader), pulses);
    }
}

TEST_F(CSWReader, SecondOpeningIsRefusedAndClosesTheFile)
{
    const auto path = Write(CSW2File({4, 5}));
    CSWSound reader;
    ASSERT_EQ(OpenMessage(reader, path), "");
    // Opening again while open is refused, and the refusal also closes the file that was open.
    EXPECT_EQ(OpenMessage(reader, path), "A CSW file is already open");
    ExpectClosedAndCleared(reader);
    // Since the failed second opening closed the reader, a third opening succeeds.
    ASSERT_EQ(OpenMessage(reader, path), "");
    EXPECT_EQ(ReadAll(reader), (Pulses{4, 5}));
}

TEST_F(CSWReader, MissingFile)
{
    CSWSound reader;
    const auto path = directory.Path("absent.csw");
    // The message ends with the path as given, in its native string form.
    EXPECT_EQ(OpenMessage(reader, path), "Could not open " + path.string());
    ExpectClosedAndCleared(reader);
}

} // namespace
