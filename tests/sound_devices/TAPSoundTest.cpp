/*
 * Tests TAPSound against files built with TAPFile and TAPFileOf in a TemporaryDirectory. A
 * successful open sets the version, machine type, video standard, a sampling rate chosen by those
 * two, the data length, the number of pulses and the number of samples as their sum; ReadAll then
 * gives the pulses back in order. Other tests trace how each version turns data bytes into pulses
 * and the order in which header faults are reported. They also check that a refused file, a second
 * opening, a close or a rewind leaves no part of a value pending. One reader is often reused
 * across files, so what Close clears is checked each time.
 */
#include "frame/TypeConversion.h"
#include "sound_devices/TAPSound.h"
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

using SoundDevicesConcrete_ns::TAPSound;
using namespace TestSupport_ns;

// Adds the TAP facts to the shared check: after a close the version and data length are 0 and the
// names are those of machine type 0 and video standard 0.
void ExpectClosedAndCleared(TAPSound& reader)
{
    ExpectLayersClosedAndCleared(reader);
    EXPECT_EQ(reader.GetNumberOfPulses(), 0);
    EXPECT_EQ(reader.GetVersion(), 0);
    EXPECT_EQ(reader.GetDataLength(), 0);
    EXPECT_EQ(reader.GetMachineName(), u"Commodore 64");
    EXPECT_EQ(reader.GetVideoStandardName(), u"PAL");
}

class TAPReader : public testing::Test {
protected:
    TemporaryDirectory directory;

    // Writes the built bytes under the given name, replacing any earlier file of that name.
    std::filesystem::path Write(const TAPFile& file, const std::string& name = "pulses.tap")
    {
        return directory.WriteFile(name, file.Build());
    }
};

// Pulses that each version can express.
Pulses PulsesForVersion(std::uint8_t version)
{
    // Version 0 pulses come in equal pairs, version 1 in pairs whose halves may differ by one, and
    // version 2 also singly, matching what each version's data bytes can give.
    switch (version) {
    case 0:
        return {4, 4, 3000, 3000, 1020, 1020, 200, 200};
    case 1:
        return {4, 4, 1020, 1020, 50, 51, 8388607, 8388608, 1, 1, 1021, 1021};
    default:
        return {8, 2040, 50, 51, 8388607, 8388608, 1, 1, 16, 7, 8};
    }
}

TEST_F(TAPReader, EveryVersionSignatureMachineAndVideoStandard)
{
    const char* const machineNames[] = {"Commodore 64", "Commodore VIC 20", "Commodore 16 and +4", "Unknown"};
    const char* const videoNames[] = {"PAL", "NTSC", "NTSC2"};
    // Indexed by machine type, then video standard; type 3, used for unknown machine bytes, has
    // the same rates as type 0.
    const std::int32_t rates[4][3] = {
        {985248, 1022727, 1022727},
        {1108405, 1022727, 1022727},
        {886724, 894886, 894886},
        {985248, 1022727, 1022727},
    };
    struct MachineByte {
        std::uint8_t byte;
        int type;
    };
    // Machine bytes from 3 up to 255 all map to type 3.
    const MachineByte machines[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {255, 3}};
    TAPSound reader; // one reader for every file, as the store keeps it
    for (const std::uint8_t version : {0, 1, 2}) {
        const Pulses pulses = PulsesForVersion(version);
        for (const char* signature : {tapC64Signature, tapC16Signature}) {
            for (const auto& machine : machines) {
                for (std::uint8_t video = 0; video < 3; ++video) {
                    SCOPED_TRACE(testing::Message() << "version " << int{version} << " " << signature << " machine "
                                                    << int{machine.byte} << " video " << int{video});
                    TAPFile file = TAPFileOf(version, pulses, signature);
                    file.machine = machine.byte;
                    file.video = video;
                    // A non-zero reserved byte must not affect opening.
                    file.reserved = 0xA5;
                    ASSERT_EQ(OpenMessage(reader, Write(file)), "");
                    const std::int32_t rate = rates[machine.type][video];
                    EXPECT_EQ(reader.GetVersion(), version);
                    EXPECT_EQ(reader.GetMachineType(), machine.type);
                    EXPECT_EQ(reader.GetVideoStandard(), video);
                    EXPECT_EQ(reader.GetMachineName(), TypeConversion_ns::WidenString(machineNames[machine.type]));
                    EXPECT_EQ(reader.GetVideoStandardName(), TypeConversion_ns::WidenString(videoNames[video]));
                    EXPECT_EQ(reader.GetSamplingRate(), rate);
                    // The data length is the size of the encoded data alone, not of the whole
                    // file.
                    EXPECT_EQ(reader.GetDataLength(), static_cast<std::int64_t>(TAPData(version, pulses).size()));
                    EXPECT_EQ(reader.GetNumberOfPulses(), static_cast<std::int32_t>(pulses.size()));
                    EXPECT_EQ(reader.GetNumberOfSamples(), Sum(pulses));
                    // Duration is the sum of the pulses over the sampling rate.
                    EXPECT_DOUBLE_EQ(reader.GetDuration(), static_cast<double>(Sum(pulses)) / rate);
                    // Every file opened here starts with a low pulse.
                    EXPECT_FALSE(reader.FirstPulseIsHigh());
                    EXPECT_EQ(ReadAll(reader), pulses);
                    EXPECT_EQ(reader.GetSamplesRead(), Sum(pulses));
                    // Close returns false and must clear every fact before the next file through
                    // the same reader.
                    EXPECT_FALSE(reader.Close());
                    ExpectClosedAndCleared(reader);
                }
            }
        }
    }
}

TEST_F(TAPReader, DataBytesDecodeByVersion)
{
    struct Case {
        std::uint8_t version;
        Bytes data;
        Pulses pulses;
    };
    // From the cases: in versions 0 and 1 a non-zero byte b gives two pulses of 4b (0xFF gives
    // 1020 and 1020), and in version 0 a zero byte gives two of 3000. In versions 1 and 2 a zero
    // byte starts a three-byte little-endian value split into two pulses, the second taking the
    // odd one: 0x65 is 101, giving 50 and 51. In version 2 a non-zero byte gives one pulse of 8b,
    // so 0x05 gives 40.
    const Case cases[] = {
        {0, {0x01, 0x00}, {4, 4, 3000, 3000}},
        {0, {0xFF}, {1020, 1020}},
        {1, {0x00, 0x65, 0x00, 0x00}, {50, 51}},
        {1, {0x00, 0x64, 0x00, 0x00}, {50, 50}},
        {1, {0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00}, {1, 1, 1, 2}},
        {1, {0x00, 0xFF, 0xFF, 0xFF, 0x02}, {8388607, 8388608, 8, 8}},
        {2, {0x05, 0x00, 0x10, 0x00, 0x00}, {40, 8, 8}},
        {2, {0xFF, 0x01}, {2040, 8}},
        {2, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << int{c.version} << ", " << c.data.size() << " bytes");
        TAPFile file;
        file.version = c.version;
        file.data = c.data;
        TAPSound reader;
        ASSERT_EQ(OpenMessage(reader, Write(file)), "");
        // The number of pulses is known at opening, before any is read.
        EXPECT_EQ(reader.GetNumberOfPulses(), static_cast<std::int32_t>(c.pulses.size()));
        EXPECT_EQ(ReadAll(reader), c.pulses);
        // A second pass from the first pulse gives the same pulses.
        reader.ResetReading();
        // ResetReading alone does not move the stream; RewindToData returns it to the first data
        // byte.
        reader.RewindToData();
        EXPECT_EQ(ReadAll(reader), c.pulses);
    }
}

TEST_F(TAPReader, RefusedFiles)
{
    const std::string misformed = "TAP file is misformed";
    const std::string unsupportedVersion = "Not a supported version of TAP file format";
    const std::string readingError = "File reading error";
    struct Case {
        const char* name;
        std::function<void(TAPFile&)> change;
        std::string message;
        // Applied to the built file's bytes.
        std::function<void(Bytes&)> edit = nullptr;
    };
    const auto keep = [](TAPFile&) {};
    // Builds a change that sets the version and replaces the data bytes.
    const auto data = [](std::uint8_t version, Bytes bytes) {
        return [version, bytes](TAPFile& f) {
            f.version = version;
            f.data = bytes;
        };
    };
    // The cases fix the order of the checks: a header cut short is a reading error even for
    // version 3, and a wrong data length is reported before an unsupported version. A video
    // standard past 2 leaves the sampling rate 0. A zero byte must be followed by all three value
    // bytes, and values 0 and 1 are refused as misformed.
    const std::vector<Case> cases{
        {"5 bytes", keep, "Doesn't appear to be a valid TAP file", [](Bytes& b) { b.resize(5); }},
        {"other signature", [](TAPFile& f) { f.signature = "C65-TAPE-RAW"; }, "Doesn't appear to be a valid TAP file"},
        {"15 bytes", keep, readingError, [](Bytes& b) { b.resize(15); }},
        {"19 bytes", keep, readingError, [](Bytes& b) { b.resize(19); }},
        {"15 bytes of version 3", [](TAPFile& f) { f.version = 3; }, readingError, [](Bytes& b) { b.resize(15); }},
        {"data length one more", [](TAPFile& f) { f.dataLength = 5; }, "TAP file header data length wrong"},
        {"data length one less", [](TAPFile& f) { f.dataLength = 3; }, "TAP file header data length wrong"},
        {"data length 0xFFFFFFFF", [](TAPFile& f) { f.dataLength = 0xFFFFFFFF; }, "TAP file header data length wrong"},
        {"version 3 with a wrong data length",
            [](TAPFile& f) {
                f.version = 3;
                f.dataLength = 9;
            },
            "TAP file header data length wrong"},
        {"version 3", [](TAPFile& f) { f.version = 3; }, unsupportedVersion},
        {"version 255", [](TAPFile& f) { f.version = 255; }, unsupportedVersion},
        {"video standard 3", [](TAPFile& f) { f.video = 3; }, "Sampling rate is 0"},
        {"video standard 0x80", [](TAPFile& f) { f.video = 0x80; }, "Sampling rate is 0"},
        {"version 1 ends after a zero byte", data(1, {0x05, 0x00}), misformed},
        {"version 1 ends one byte later", data(1, {0x00, 0x12}), misformed},
        {"version 2 ends two bytes later", data(2, {0x05, 0x00, 0x12, 0x00}), misformed},
        {"version 1 value 0", data(1, {0x01, 0x00, 0x00, 0x00, 0x00, 0x01}), misformed},
        {"version 1 value 1", data(1, {0x00, 0x01, 0x00, 0x00, 0x01}), misformed},
        {"version 2 value 0", data(2, {0x01, 0x00, 0x00, 0x00, 0x00, 0x01}), misformed},
        {"version 2 value 1", data(2, {0x00, 0x01, 0x00, 0x00}), misformed},
    };
    // After each refusal the same reader must open and fully read this good file.
    const Pulses pulses{4, 4, 8, 8, 50, 51};
    const auto good = Write(TAPFileOf(1, pulses), "good.tap");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAPFile file;
        file.version = 1;
        file.data = Bytes{1, 2, 3, 4};
        c.change(file);
        Bytes bytes = file.Build();
        if (c.edit) {
            c.edit(bytes);
        }
        TAPSound reader;
        EXPECT_EQ(OpenMessage(reader, directory.WriteFile("bad.tap", bytes)), c.message);
        ExpectClosedAndCleared(reader);
        EXPECT_EQ(OpenMessage(reader, good), "");
        EXPECT_EQ(ReadAll(reader), pulses);
    }
}

TEST_F(TAPReader, EmptyDataOpensWithNoPulses)
{
    TAPFile file = TAPFileOf(0, {});
    TAPSound reader;
    ASSERT_EQ(OpenMessage(reader, Write(file)), "");
    // A file with no data is the 20-byte header alone, so a cut to 19 bytes is one byte short.
    EXPECT_EQ(std::filesystem::file_size(directory.Path("pulses.tap")), 20u);
    EXPECT_EQ(reader.GetNumberOfPulses(), 0);
    EXPECT_EQ(reader.GetNumberOfSamples(), 0);
    // With no pulses the first read already returns 0.
    EXPECT_EQ(reader.ReadNextPulse(), 0);
}

// A reader closed with the second part of a value still pending starts the next file afresh.
TEST_F(TAPReader, NextFileStartsFromItsFirstPulse)
{
    // Each version 1 byte here gives two pulses, so after reading the first 40 the second is still
    // pending.
    const auto first = Write(TAPFileOf(1, {40, 40, 80, 80}), "first.tap");
    const auto second = Write(TAPFileOf(0, {12, 12}), "second.tap");
    TAPSound reader;
    ASSERT_EQ(OpenMessage(reader, first), "");
    EXPECT_EQ(reader.ReadNextPulse(), 40);
    // Close must drop the pending half so the next file starts at its own first pulse.
    reader.Close();
    ASSERT_EQ(OpenMessage(reader, second), "");
    EXPECT_EQ(reader.GetNumberOfPulses(), 2);
    // 12 + 12 samples.
    EXPECT_EQ(reader.GetNumberOfSamples(), 24);
    EXPECT_EQ(ReadAll(reader), (Pulses{12, 12}));

    // The same within one file: rewinding between the two parts of a value.
    EXPECT_FALSE(reader.Close());
    ASSERT_EQ(OpenMessage(reader, first), "");
    EXPECT_EQ(reader.ReadNextPulse(), 40);
    // ResetReading with RewindToData also drops the pending half, giving all four pulses again.
    reader.ResetReading();
    reader.RewindToData();
    EXPECT_EQ(ReadAll(reader), (Pulses{40, 40, 80, 80}));
}

TEST_F(TAPReader, SecondOpeningIsRefusedAndClosesTheFile)
{
    const auto path = Write(TAPFileOf(2, {16}));
    TAPSound reader;
    ASSERT_EQ(OpenMessage(reader, path), "");
    // Refusing the second opening closes the file already open.
    EXPECT_EQ(OpenMessage(reader, path), "A TAP file is already open");
    ExpectClosedAndCleared(reader);
    ASSERT_EQ(OpenMessage(reader, path), "");
    EXPECT_EQ(ReadAll(reader), Pulses{16});
}

TEST(TAPFileInformation, NamesAndStoredFields)
{
    TAPSound reader;
    // Machine type 3 and video standard 3 are named Unknown, and the clock rate reads 0 for this
    // pair.
    reader.SetMachineType(3);
    reader.SetVideoStandard(3);
    EXPECT_EQ(reader.GetMachineName(), u"Unknown");
    EXPECT_EQ(reader.GetVideoStandardName(), u"Unknown");
    EXPECT_EQ(reader.GetClockRate(), 0);
    // Values past the named ones, 4 and -1, give empty names.
    for (const std::int8_t value : {std::int8_t{4}, std::int8_t{-1}}) {
        reader.SetMachineType(value);
        reader.SetVideoStandard(value);
        EXPECT_EQ(reader.GetMachineName(), u"");
        EXPECT_EQ(reader.GetVideoStandardName(), u"");
    }
    // The version is kept as a signed byte, so 255 reads back as -1.
    reader.SetVersion(static_cast<std::int8_t>(255));
    EXPECT_EQ(reader.GetVersion(), -1);
    // The data length holds values past 32 bits.
    reader.SetDataLength(std::int64_t{1} << 40);
    EXPECT_EQ(reader.GetDataLength(), std::int64_t{1} << 40);

    // ResetFileInformation restores version 0, data length 0 and the names of machine type 0 and
    // video standard 0.
    reader.ResetFileInformation();
    EXPECT_EQ(reader.GetVersion(), 0);
    EXPECT_EQ(reader.GetDataLength(), 0);
    EXPECT_EQ(reader.GetMachineName(), u"Commodore 64");
    EXPECT_EQ(reader.GetVideoStandardName(), u"PAL");
    reader.SetMachineType(2);
    reader.SetVideoStandard(2);
    EXPECT_EQ(reader.GetMachineName(), u"Commodore 16 and +4");
    EXPECT_EQ(reader.GetVideoStandardName(), u"NTSC2");
}

} // namespace
