/*
 * Tests that WriteFinalCSWFile turns an encoder's CSW 2 file into the final file. Each test builds
 * an encoder file in memory, writes it to a temporary directory, runs the rewrite and compares the
 * result with the input at fixed header offsets. The header keeps the encoder's bytes except for
 * four things: the minor version becomes 1, the flags gain bit 2, the pulse count is corrected and
 * the extension length changes. A new extension holding the signature replaces any extension of
 * the encoder's. Rewritten files are reopened with CSWSound to check that they are accepted and
 * give back the same pulses, and failures are checked by their messages.
 */
#include "CSWCreationTestSupport.h"
#include "sound_devices/CSWSound.h"
#include "sound_devices/ReaderChecks.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

using namespace CSWCreationTestSupport_ns;
using namespace TestSupport_ns;
using OutputFileCreation_ns::CSWFileCreation;
using SoundDevicesConcrete_ns::CSWSound;

// Pulse data shared by most tests, read back from each rewritten file to show the data part is
// untouched.
const Pulses somePulses{3, 300, 1, 255, 70000, 12, 12, 9};

class CSWHeaderRewrite : public testing::Test {
protected:
    // The final file written from an encoder's file, with the signature given.
    Bytes Rewrite(const CSWFile& encoderFile, const std::u16string& signature = u"abc")
    {
        // Every call writes the same names, so a loop's later case overwrites the earlier input
        // and output.
        const auto input = directory.WriteFile("input.csw", encoderFile.Build());
        const auto output = directory.Path("final.csw");
        Creation(signature).WriteFinalCSWFile(input, output);
        return TemporaryDirectory::ReadFile(output);
    }

    CSWFileCreation Creation(const std::u16string& signature = u"abc")
    {
        return CSWFileCreation(Configuration(directory.Path("tape.wav"), false, signature));
    }

    TemporaryDirectory directory;
};

// Copies count bytes starting at first; the caller keeps first + count within the size.
Bytes Slice(const Bytes& bytes, std::size_t first, std::size_t count)
{
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(first),
                 bytes.begin() + static_cast<std::ptrdiff_t>(first + count));
}

TEST_F(CSWHeaderRewrite, TheHeaderCarriesMinorVersion1TheSignatureFlagAndTheExtension)
{
    CSWFile encoderFile = CSW2File(somePulses, cswRLE, 22050);
    encoderFile.minorVersion = 7;
    encoderFile.encodingApplication = "Encoder 1.0";
    const Bytes encoderBytes = encoderFile.Build();
    const Bytes final = Rewrite(encoderFile);

    // The encoder file has no extension here, so the file grows by exactly the new extension:
    // three leading bytes plus one per signature unit, 3 + 3 = 6.
    ASSERT_EQ(final.size(), encoderBytes.size() + 6);
    EXPECT_EQ(Slice(final, 0, 0x18), Slice(encoderBytes, 0, 0x18));
    EXPECT_EQ(final[0x18], 1);
    EXPECT_EQ(Slice(final, 0x19, 9), Slice(encoderBytes, 0x19, 9)); // rate, count, compression
    EXPECT_EQ(final[0x22], 0x04);
    EXPECT_EQ(final[0x23], 6);
    EXPECT_EQ(Slice(final, 0x24, 16), Slice(encoderBytes, 0x24, 16));
    // The extension follows the 0x34-byte header: two fixed bytes, the signature length, then the
    // signature.
    EXPECT_EQ(Slice(final, 0x34, 6), (Bytes{0x01, 0x02, 0x03, 'a', 'b', 'c'}));
    // The encoder's data, which started at 0x34, now starts 6 bytes later at 0x3A.
    EXPECT_EQ(Slice(final, 0x3A, final.size() - 0x3A), Slice(encoderBytes, 0x34, encoderBytes.size() - 0x34));

    const auto path = directory.WriteFile("check.csw", final);
    CSWSound reader;
    reader.OpenFile(path.u16string());
    EXPECT_STREQ(reader.GetCreatorSignature(), "abc");
    EXPECT_EQ(reader.GetMinorVersion(), 1);
    EXPECT_EQ(reader.GetSamplingRate(), 22050);
    EXPECT_EQ(ReadAll(reader), somePulses);
}

TEST_F(CSWHeaderRewrite, FlagsKeepTheirBitsAndGainBit2)
{
    // Bit 2 is set and every other bit is kept: 0x01 becomes 0x05, and 0x04 stays 0x04.
    for (const auto& [flags, expected] : std::vector<std::pair<std::uint8_t, std::uint8_t>>{
             {0x00, 0x04}, {0x01, 0x05}, {0x04, 0x04}, {0x05, 0x05}}) {
        SCOPED_TRACE(int(flags));
        CSWFile encoderFile = CSW2File(somePulses);
        encoderFile.flags = flags;
        EXPECT_EQ(Rewrite(encoderFile)[0x22], expected);
    }
}

TEST_F(CSWHeaderRewrite, TheDeclaredPulseCountIsCorrectedToTheCountedOne)
{
    const Pulses pulses(1003, 7);
    for (const auto& [declared, counted] : std::vector<std::pair<std::uint32_t, std::size_t>>{
             {1000, 1003}, {1003, 1000}, {1000, 1000}}) {
        SCOPED_TRACE(declared);
        CSWFile encoderFile = CSW2File(Pulses(counted, 7), cswZRLE);
        encoderFile.declaredPulses = declared;
        const auto input = directory.WriteFile("input.csw", encoderFile.Build());
        // The correction is counted minus declared, so declaring 1000 for 1003 pulses gives +3 and
        // the reverse gives -3.
        EXPECT_EQ(CSWFileCreation::GetPulseCountCorrection(input).pulseCountCorrection,
                  static_cast<std::int32_t>(counted) - static_cast<std::int32_t>(declared));
        const Bytes final = Rewrite(encoderFile);
        // The count written at 0x1D is the one counted from the data, whatever the encoder
        // declared.
        EXPECT_EQ(WavTestSupport_ns::UInt32At(final, 0x1D), counted);
        EXPECT_EQ(final[0x21], cswZRLE);
        const Bytes data = encoderFile.Data();
        EXPECT_EQ(Slice(final, 0x3A, final.size() - 0x3A), data);
    }
}

TEST_F(CSWHeaderRewrite, TheSignatureIsStoredOneByteAUnit)
{
    struct Case {
        std::u16string signature;
        Bytes extension;
    };
    const std::vector<Case> cases{
        {u"", {0x01, 0x02, 0x00}},
        {u"\u0141x", {0x01, 0x02, 0x02, 0x41, 'x'}},
        {std::u16string(252, u'~'), [] {
             Bytes bytes{0x01, 0x02, 252};
             bytes.insert(bytes.end(), 252, '~');
             return bytes;
         }()},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.signature.size());
        const Bytes final = Rewrite(CSW2File(somePulses), testCase.signature);
        EXPECT_EQ(final[0x23], testCase.extension.size());
        EXPECT_EQ(Slice(final, 0x34, testCase.extension.size()), testCase.extension);
        const auto path = directory.WriteFile("check.csw", final);
        CSWSound reader;
        EXPECT_EQ(OpenMessage(reader, path), "");
        EXPECT_EQ(ReadAll(reader), somePulses);
    }
}

// An extension of the encoder's own is no pulse data.
TEST_F(CSWHeaderRewrite, TheEncodersOwnExtensionIsLeftOut)
{
    CSWFile encoderFile = CSW2File(somePulses);
    // The encoder's 3-byte extension is dropped: the length stays 6 and only the RLE pulse data
    // follows it.
    encoderFile.headerExtension = CSWHeaderExtension({{1, {0x10, 0x20, 0x30}}});
    const Bytes final = Rewrite(encoderFile);
    EXPECT_EQ(final[0x23], 6);
    EXPECT_EQ(Slice(final, 0x3A, final.size() - 0x3A), RLEData(somePulses));
}

TEST_F(CSWHeaderRewrite, AFileTheReaderRefusesWritesNothing)
{
    struct Case {
        const char* name;
        CSWFile file;
        const char* message;
    };
    // A pulse longer than the reader allows, so the rewrite fails on the reader's own check.
    CSWFile tooLong = CSW2File({5, 0x90000000u});
    const std::vector<Case> cases{
        {"version 1.01", CSW101File(somePulses), "Not a supported version of CSW file format"},
        {"a pulse too long", tooLong, "A pulse is longer than the allowed maximum"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto input = directory.WriteFile("input.csw", testCase.file.Build());
        const auto output = directory.Path("final.csw");
        EXPECT_EQ(MessageOf([&] { Creation().WriteFinalCSWFile(input, output); }), testCase.message);
        // A refused input leaves no final file behind.
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

TEST_F(CSWHeaderRewrite, FailuresToOpenOrWriteGiveTheirMessages)
{
    const auto input = directory.WriteFile("input.csw", CSW2File(somePulses).Build());
    EXPECT_EQ(MessageOf([&] { Creation().WriteFinalCSWFile(input, directory.Path("no folder") / "final.csw"); }),
              "Could not open final CSW file");
    // /dev/full opens, but every write to it fails, which gives the short-write message rather
    // than the open one.
    EXPECT_EQ(MessageOf([&] { Creation().WriteFinalCSWFile(input, "/dev/full"); }), "Final CSW file not fully written");
    // A missing input names its own path in the message.
    EXPECT_EQ(MessageOf([&] { Creation().WriteFinalCSWFile(directory.Path("missing.csw"), directory.Path("f.csw")); }),
              "Could not open " + directory.Path("missing.csw").string());

    // A file size limit that lets the header through but not the pulse data, set in a child so
    // that it binds nothing else.
    CSWFile large = CSW2File(Pulses(200000, 300));
    // 200000 pulses make the data far larger than the 4096-byte limit set below.
    const auto largeInput = directory.WriteFile("large.csw", large.Build());
    const auto output = directory.Path("limited.csw");
    const std::string answer = AnswerInChild([&] {
        // Without this, writing past the limit would kill the child with SIGXFSZ instead of making
        // the write fail.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        return MessageOf([&] { Creation().WriteFinalCSWFile(largeInput, output); });
    });
    EXPECT_EQ(answer, "Final CSW file not fully written");
    // The output stops exactly at the limit, so the header got through and the data was cut off.
    EXPECT_EQ(std::filesystem::file_size(output), 4096u);
}

} // namespace
