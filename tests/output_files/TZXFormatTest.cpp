/*
 * Drives TZXFormat directly, writing one block at a time into a fresh file in the test's temporary
 * directory. The whole file is then compared with the ten-byte header followed by that block's
 * expected bytes. Each block case pairs a label, a call on the writer and its bytes, and the same
 * table serves two checks: the byte-for-byte test, and the check that every writer call fails
 * while no file is open. Further tests cover three-byte data lengths, counts too large for their
 * fields, and files that cannot be opened or are not TZX.
 */
#include "output_files/TZXFormat.h"
#include "output_files/TZXTestSupport.h"
#include "support/MessageOf.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using OutputFileCreation_ns::TZXFormat_ns::TZXBlock11Parameters;
using OutputFileCreation_ns::TZXFormat_ns::TZXBlock14Parameters;
using OutputFileCreation_ns::TZXFormat_ns::TZXFormat;
using TestSupport_ns::MessageOf;
using TZXTest_ns::Bytes;
using TZXTest_ns::HeaderAnd;
using TZXTest_ns::TemporaryDirectory;

// Standard-speed bit timings in T-states, with a full last byte and a 1000 ms pause; in the
// expected bytes 855, 1710 and 1000 appear little-endian as 57 03, AE 06 and E8 03.
TZXBlock14Parameters PureData(Bytes data)
{
    TZXBlock14Parameters parameters;
    parameters.dataBytes = std::move(data);
    parameters.usedBitsInLastByte = 8;
    parameters.zeroBitPulseLength = 855;
    parameters.oneBitPulseLength = 1710;
    parameters.pauseMilliseconds = 1000;
    return parameters;
}

TZXBlock11Parameters TurboData(Bytes data)
{
    TZXBlock11Parameters parameters;
    // Assigning through the base reference fills the data fields from PureData while leaving the
    // pilot and sync fields to the lines below; in the turbo case 2168, 667, 735 and 3223 appear
    // as 78 08, 9B 02, DF 02 and 97 0C ahead of the data timings.
    static_cast<TZXBlock14Parameters&>(parameters) = PureData(std::move(data));
    parameters.pilotPulseLength = 2168;
    parameters.firstSyncPulseLength = 667;
    parameters.secondSyncPulseLength = 735;
    parameters.pilotToneLength = 3223;
    return parameters;
}

// One table row: a label for failure messages, the call that writes the block, and the bytes
// expected after the header.
struct BlockCase {
    const char* what;
    std::function<void(TZXFormat&)> write;
    Bytes block;
};

const std::vector<BlockCase>& BlockCases()
{
    // Built once and shared by two tests. The 0x2A stop carries a four-byte zero length while the
    // 0x20 stop is a pause of 0. The non-printable text case expects tab, 0x7F and 0xE9 each to
    // become a space while ~ is kept.
    static const std::vector<BlockCase> cases{
        {"stop the tape", [](TZXFormat& f) { f.WriteStopBlock(0x20); }, {0x20, 0x00, 0x00}},
        {"stop if 48K", [](TZXFormat& f) { f.WriteStopBlock(0x2A); }, {0x2A, 0x00, 0x00, 0x00, 0x00}},
        {"pause", [](TZXFormat& f) { f.WritePauseBlock(1000); }, {0x20, 0xE8, 0x03}},
        {"pure tone", [](TZXFormat& f) { f.WritePureToneBlock(2168, 8063); }, {0x12, 0x78, 0x08, 0x7F, 0x1F}},
        {"pulse sequence", [](TZXFormat& f) { f.WritePulseSequenceBlock({667, 735}); },
         {0x13, 0x02, 0x9B, 0x02, 0xDF, 0x02}},
        {"empty pulse sequence", [](TZXFormat& f) { f.WritePulseSequenceBlock({}); }, {0x13, 0x00}},
        {"high level", [](TZXFormat& f) { f.WriteSignalLevelBlock(1); }, {0x2B, 0x01, 0x00, 0x00, 0x00, 0x01}},
        {"low level", [](TZXFormat& f) { f.WriteSignalLevelBlock(0); }, {0x2B, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {"pure data", [](TZXFormat& f) { f.WritePureDataBlock(PureData({0xFF, 0x01})); },
         {0x14, 0x57, 0x03, 0xAE, 0x06, 0x08, 0xE8, 0x03, 0x02, 0x00, 0x00, 0xFF, 0x01}},
        {"pure data without bytes", [](TZXFormat& f) { f.WritePureDataBlock(PureData({})); },
         {0x14, 0x57, 0x03, 0xAE, 0x06, 0x08, 0xE8, 0x03, 0x00, 0x00, 0x00}},
        {"turbo data", [](TZXFormat& f) { f.WriteTurboSpeedDataBlock(TurboData({0xFF})); },
         {0x11, 0x78, 0x08, 0x9B, 0x02, 0xDF, 0x02, 0x57, 0x03, 0xAE, 0x06, 0x97, 0x0C, 0x08, 0xE8, 0x03, 0x01, 0x00,
          0x00, 0xFF}},
        {"pause of 70000 keeps its low 16 bits",
         [](TZXFormat& f) {
             auto parameters = PureData({0x00});
             // 70000 is 0x11170, so only 70 11 reaches the two-byte pause field; the three used
             // bits appear as 03.
             parameters.pauseMilliseconds = 70000;
             parameters.usedBitsInLastByte = 3;
             f.WritePureDataBlock(parameters);
         },
         {0x14, 0x57, 0x03, 0xAE, 0x06, 0x03, 0x70, 0x11, 0x01, 0x00, 0x00, 0x00}},
        {"text", [](TZXFormat& f) { f.WriteTextDescriptionBlock("Side A"); },
         {0x30, 0x06, 0x53, 0x69, 0x64, 0x65, 0x20, 0x41}},
        {"text outside printable ASCII", [](TZXFormat& f) { f.WriteTextDescriptionBlock("\t~ \x7F\xE9!"); },
         {0x30, 0x06, 0x20, 0x7E, 0x20, 0x20, 0x20, 0x21}},
        {"empty text", [](TZXFormat& f) { f.WriteTextDescriptionBlock(""); }, {0x30, 0x00}},
    };
    return cases;
}

class TZXFormatFile : public TZXTest_ns::TZXWriterTest {
protected:
    TZXFormat format;
};

TEST_F(TZXFormatFile, WritesEachBlockByteForByte)
{
    for (const auto& c : BlockCases()) {
        const auto path = PathOf("blocks.tzx");
        // Removed first so that OpenFile starts a new file rather than extending the previous
        // case's file, which would put earlier blocks ahead of this one.
        std::filesystem::remove(path);
        format.OpenFile(path);
        c.write(format);
        // CloseFile signals no failure by returning false.
        EXPECT_FALSE(format.CloseFile());
        EXPECT_EQ(TemporaryDirectory::ReadFile(path), HeaderAnd(c.block)) << c.what;
        if (TZXTest_ns::TZXListIsInstalled()) {
            EXPECT_EQ(TZXTest_ns::ListWithTZXList(path).exitStatus, 0) << c.what;
        }
    }
}

TEST_F(TZXFormatFile, WritesTheLengthOfLargeDataInThreeBytes)
{
    const auto path = PathOf("large.tzx");
    format.OpenFile(path);
    format.WritePureDataBlock(PureData(Bytes(70000, 0xA5)));
    format.CloseFile();
    const auto bytes = TemporaryDirectory::ReadFile(path);
    // Ten header bytes, then the 0x14 id and ten parameter bytes, then the data, so the three
    // length bytes sit at offsets 18 to 20: 70000 is 0x011170, stored as 70 11 01.
    ASSERT_EQ(bytes.size(), 10u + 11u + 70000u);
    EXPECT_EQ(Bytes(bytes.begin() + 18, bytes.begin() + 21), (Bytes{0x70, 0x11, 0x01}));
    EXPECT_EQ(bytes.back(), 0xA5);
}

TEST_F(TZXFormatFile, RefusesCountsThatDoNotFitTheirFields)
{
    const auto path = PathOf("limits.tzx");
    format.OpenFile(path);
    // 255 is the largest count a one-byte field holds; these two calls succeed and add 2 + 510 and
    // 2 + 255 bytes.
    format.WritePulseSequenceBlock(std::vector<std::uint16_t>(255, 1));
    format.WriteTextDescriptionBlock(std::string(255, 'x'));
    EXPECT_THROW(format.WritePulseSequenceBlock(std::vector<std::uint16_t>(256, 1)), std::length_error);
    EXPECT_THROW(format.WriteTextDescriptionBlock(std::string(256, 'x')), std::length_error);
    // 0x1000000 bytes would need a fourth length byte. None of the three refused calls adds
    // anything, so the file size counts only the two accepted blocks.
    EXPECT_THROW(format.WritePureDataBlock(PureData(Bytes(0x1000000))), std::length_error);
    format.CloseFile();
    EXPECT_EQ(TemporaryDirectory::ReadFile(path).size(), 10u + 2u + 510u + 2u + 255u);
}

TEST_F(TZXFormatFile, EveryBlockFailsWhileNoFileIsOpenAndOpeningStillChecksTheFile)
{
    for (const auto& c : BlockCases()) {
        // No file has been opened yet, so every block call throws with this message.
        EXPECT_EQ(MessageOf([&] { c.write(format); }), "File writing error") << c.what;
    }
    EXPECT_FALSE(format.CloseFile());
    // A file that exists but does not begin with the TZX header; opening it is refused and must
    // leave its bytes untouched.
    const Bytes notTZX{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    const auto path = directory.WriteFile("sound.wav", notTZX);
    EXPECT_EQ(MessageOf([&] { format.OpenFile(path.string()); }), "Doesn't appear to be a valid TZX file");
    format.CloseFile();
    EXPECT_EQ(TemporaryDirectory::ReadFile(path), notTZX);
}

TEST_F(TZXFormatFile, ReportsAFileThatCannotBeOpened)
{
    // A path inside a folder that does not exist and the temporary directory itself both fail to
    // open; the writer is left with no file, so closing reports no failure.
    for (const auto& path : {PathOf("missing folder/new.tzx"), directory.Path("").string()}) {
        EXPECT_EQ(MessageOf([&] { format.OpenFile(path); }), "Could not open " + path);
        EXPECT_FALSE(format.CloseFile());
    }
}

} // namespace
