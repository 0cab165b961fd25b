/*
 * Checks the bytes each command-block writer of the TZX file creation proxy appends after the
 * header, and the texts it returns. A writer reports success with an empty text. Written closes
 * the file, expecting an empty text, and then reads the whole file back, so a test calls it once,
 * after all its writes.
 */
#include "output_files/TZXTestSupport.h"
#include "velmarra/exports.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using TZXTest_ns::Bytes;
using TZXTest_ns::HeaderAnd;
using TZXTest_ns::TemporaryDirectory;
using TZXTest_ns::tzxHeader;
namespace Proxy = OutputFileCreation_ns::TZXFileCreationProxy;

class TZXCommandBlocks : public TZXTest_ns::TZXOpenedFileTest {
protected:
    TZXCommandBlocks() : TZXOpenedFileTest("commands.tzx") {}

    Bytes Written()
    {
        EXPECT_STREQ(Proxy::CloseFile(), "");
        return TemporaryDirectory::ReadFile(path);
    }
};

TEST_F(TZXCommandBlocks, AppendsEachCommandBlock)
{
    // Blocks must appear back to back in the order the cases run. In the text case, the tab and
    // the final non-ASCII byte each come out as a space, and the length byte counts the 8
    // characters.
    const struct {
        const char* what;
        std::function<const char*()> write;
        Bytes block;
    } cases[] = {
        {"stop the tape", Proxy::WriteStopTheTape, {0x20, 0x00, 0x00}},
        {"stop if 48K", Proxy::WriteStop48K, {0x2A, 0x00, 0x00, 0x00, 0x00}},
        {"high level is level 1", Proxy::WriteHighSignalLevel, {0x2B, 0x01, 0x00, 0x00, 0x00, 0x01}},
        {"low level is level 0", Proxy::WriteLowSignalLevel, {0x2B, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {"text", [] { return Proxy::WriteTextDescription("Side A\t\xE9"); },
         {0x30, 0x08, 'S', 'i', 'd', 'e', ' ', 'A', ' ', ' '}},
        {"empty text", [] { return Proxy::WriteTextDescription(""); }, {0x30, 0x00}},
    };
    Bytes expected = tzxHeader;
    for (const auto& c : cases) {
        EXPECT_STREQ(c.write(), "") << c.what;
        expected.insert(expected.end(), c.block.begin(), c.block.end());
    }
    EXPECT_EQ(Written(), expected);
}

TEST_F(TZXCommandBlocks, TakesTextOfUpTo255Characters)
{
    const std::string longest(255, '~');
    EXPECT_STREQ(Proxy::WriteTextDescription(longest.c_str()), "");
    const std::string tooLong(256, 'a');
    // A 256-character text is refused whole rather than cut to 255, and none of it reaches the
    // file.
    EXPECT_STREQ(Proxy::WriteTextDescription(tooLong.c_str()), "Text description is longer than 255 characters");
    // The file is still open.
    EXPECT_STREQ(Proxy::WriteStopTheTape(), "");
    Bytes expected = HeaderAnd({0x30, 0xFF});
    expected.insert(expected.end(), 255, '~');
    expected.insert(expected.end(), {0x20, 0x00, 0x00});
    EXPECT_EQ(Written(), expected);
}

TEST_F(TZXCommandBlocks, EveryBlockReportsAWritingErrorWhileNoFileIsOpen)
{
    // This closes the file, so every write below runs with nothing open. CloseFile returns an
    // empty text here and after each failed write, so closing with no file open is not an error.
    EXPECT_STREQ(Proxy::CloseFile(), "");
    const std::function<const char*()> writes[] = {
        Proxy::WriteStopTheTape, Proxy::WriteStop48K, Proxy::WriteHighSignalLevel, Proxy::WriteLowSignalLevel,
        [] { return Proxy::WriteTextDescription("A"); }};
    for (const auto& write : writes) {
        EXPECT_STREQ(write(), "File writing error");
        EXPECT_STREQ(Proxy::CloseFile(), "");
    }
    // An empty range is a pure tone of no pulses, written only when a file is open.
    EXPECT_STREQ(Proxy::WritePureTone({0, 0}), "File writing error");
    EXPECT_STREQ(Proxy::WriteSequenceOfPulses({0, 0}), "File writing error");
    // The file still holds only the header, so no refused write reached it.
    EXPECT_EQ(TemporaryDirectory::ReadFile(path), tzxHeader);
}

TEST_F(TZXCommandBlocks, TreatsANullTextAsEmpty)
{
    EXPECT_STREQ(Proxy::WriteTextDescription(nullptr), "");
    EXPECT_EQ(Written(), HeaderAnd({0x30, 0x00}));
    // With a null path, the message ends right after its fixed prefix.
    EXPECT_STREQ(Proxy::ProcessFileOpening(nullptr), "Could not open ");
}

} // namespace
