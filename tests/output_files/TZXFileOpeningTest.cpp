/*
 * Tests how ProcessFileOpening treats new, empty and existing files. A valid file gets a stop
 * block appended after whatever blocks it already holds. A file that is not a whole TZX file is
 * refused with a message and left byte for byte as it was. AppendStopBlock opens the file, writes
 * the 3-byte stop block, closes it and returns the file's bytes, so each test compares whole
 * files. A second open while one file is open is also covered, as are UTF-8 paths.
 */
#include "output_files/TZXBlockKinds.h"
#include "output_files/TZXTestSupport.h"
#include "velmarra/exports.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TZXTest_ns::AllOf;
using TZXTest_ns::BlocksOfEveryKind;
using TZXTest_ns::Bytes;
using TZXTest_ns::Concatenated;
using TZXTest_ns::HeaderAnd;
using TZXTest_ns::TemporaryDirectory;
using TZXTest_ns::tzxHeader;
namespace Proxy = OutputFileCreation_ns::TZXFileCreationProxy;

const Bytes stopBlock{0x20, 0x00, 0x00};
constexpr const char* notTZX = "Doesn't appear to be a valid TZX file";
constexpr const char* unsupported = "Not a supported version of the TZX file format";
constexpr const char* endsInside = "The TZX file ends inside a block";

class TZXFileOpening : public TZXTest_ns::TZXWriterTest {
protected:
    // Opens the file, appends a stop block and closes it; the file's bytes afterwards.
    Bytes AppendStopBlock(const std::string& path)
    {
        EXPECT_STREQ(Proxy::ProcessFileOpening(path.c_str()), "");
        EXPECT_STREQ(Proxy::WriteStopTheTape(), "");
        EXPECT_STREQ(Proxy::CloseFile(), "");
        return TemporaryDirectory::ReadFile(path);
    }
};

TEST_F(TZXFileOpening, GivesANewOrEmptyFileTheHeader)
{
    const auto created = PathOf("new.tzx");
    EXPECT_STREQ(Proxy::ProcessFileOpening(created.c_str()), "");
    EXPECT_STREQ(Proxy::CloseFile(), "");
    // Closing again with nothing open still returns an empty text.
    EXPECT_STREQ(Proxy::CloseFile(), "");
    EXPECT_EQ(TemporaryDirectory::ReadFile(created), tzxHeader);

    // A zero-byte file is treated like a new one: the header is written before the stop block.
    const auto empty = Listed(directory.WriteFile("empty.tzx", {}));
    EXPECT_EQ(AppendStopBlock(empty), HeaderAnd(stopBlock));
}

TEST_F(TZXFileOpening, AppendsAfterEveryKindOfBlock)
{
    const auto blocks = BlocksOfEveryKind();
    // Kinds outside TZX 1.20 are skipped by their leading 32-bit length.
    const Bytes unknownKinds{0x5B, 0x02, 0x00, 0x00, 0x00, 0x01, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00};
    // The stop block must land after every existing block, including the unknown kinds at the end.
    const auto existing = Concatenated({tzxHeader, AllOf(blocks), unknownKinds});
    const auto path = directory.WriteFile("every.tzx", existing).string();
    EXPECT_EQ(AppendStopBlock(path), Concatenated({existing, stopBlock}));

    // Each kind alone, as the last block before the new one.
    for (const auto& block : blocks) {
        // The same file name is rewritten on each pass, so each pass checks one kind as the last
        // block.
        const auto single = directory.WriteFile("single.tzx", HeaderAnd(block.block)).string();
        if (TZXTest_ns::TZXListReads(block.id)) {
            Listed(single);
        }
        EXPECT_EQ(AppendStopBlock(single), Concatenated({tzxHeader, block.block, stopBlock})) << int(block.id);
    }
}

TEST_F(TZXFileOpening, AcceptsEveryMinorVersionOfMajorVersionOne)
{
    for (const std::uint8_t minor : {0, 13, 20, 21}) {
        Bytes header = tzxHeader;
        // Byte 9 of the header takes each minor version in turn. All are accepted, and the header
        // is kept as written.
        header[9] = minor;
        const auto path = Listed(directory.WriteFile("minor.tzx", header));
        EXPECT_EQ(AppendStopBlock(path), Concatenated({header, stopBlock})) << int(minor);
    }
}

TEST_F(TZXFileOpening, RefusesAFileThatIsNotACompleteTZXFileAndLeavesItUnchanged)
{
    const Bytes signature{'Z', 'X', 'T', 'a', 'p', 'e', '!', 0x1A};
    // The lambda takes its bytes by value and truncates the copy, so the signature itself stays
    // whole.
    const auto cut = [](Bytes bytes, std::size_t length) {
        bytes.resize(length);
        return bytes;
    };
    const struct {
        const char* what;
        Bytes bytes;
        const char* message;
    } cases[] = {
        {"not a TZX file", {'R', 'I', 'F', 'F', 0x24, 0x00, 0x00, 0x00, 'W', 'A', 'V', 'E'}, notTZX},
        {"one byte", {'Z'}, notTZX},
        {"7 bytes", cut(signature, 7), notTZX},
        {"signature differs", {'Z', 'X', 'T', 'a', 'p', 'e', '?', 0x1A, 0x01, 0x14}, notTZX},
        {"8 bytes", signature, unsupported},
        {"9 bytes", Concatenated({signature, {0x01}}), unsupported},
        {"major version 2", Concatenated({signature, {0x02, 0x00}}), unsupported},
        {"major version 0", Concatenated({signature, {0x00, 0x14}}), unsupported},
        {"data cut short", HeaderAnd({0x14, 0x57, 0x03, 0xAE, 0x06, 0x08, 0xE8, 0x03, 0x03, 0x00, 0x00, 0xAA}),
         endsInside},
        {"length field cut short", HeaderAnd({0x11, 0x78, 0x08, 0x9B, 0x02, 0xDF, 0x02, 0x57, 0x03, 0xAE, 0x06, 0x97,
                                             0x0C, 0x08, 0xE8, 0x03, 0x01, 0x00}),
         endsInside},
        {"count byte missing", HeaderAnd({0x20, 0x00, 0x00, 0x13}), endsInside},
        {"fixed body cut short", HeaderAnd({0x20, 0xE8}), endsInside},
        {"glue block cut short", HeaderAnd({0x5A, 'X', 'T', 'a', 'p', 'e', '!', 0x1A, 0x01}), endsInside},
        {"32-bit length of 2^32 - 1", HeaderAnd({0x5B, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}), endsInside},
        {"32-bit length of 2^31", HeaderAnd({0x01, 0x00, 0x00, 0x00, 0x80, 0x00}), endsInside},
        {"custom block length past the end",
         HeaderAnd(Concatenated({{0x35}, Bytes(16, 'a'), {0xFF, 0xFF, 0xFF, 0x7F}, {0x00}})), endsInside},
        {"a last block cut short after whole ones",
         Concatenated({tzxHeader, AllOf(BlocksOfEveryKind()), {0x12, 0x78, 0x08, 0x10}}), endsInside},
    };
    // Up to 7 bytes, or a differing signature, give notTZX. The 8 signature bytes with version
    // bytes missing, partial, or of major version 0 or 2 give unsupported. A valid header followed
    // by a block running past the end gives endsInside, even when a length field claims 2^31 or
    // 2^32 - 1 bytes.
    for (const auto& c : cases) {
        const auto path = directory.WriteFile("refused.tzx", c.bytes).string();
        // Comparing as std::string checks the text of the message, not its pointer.
        EXPECT_EQ(Proxy::ProcessFileOpening(path.c_str()), std::string(c.message)) << c.what;
        // No file is open afterwards: blocks fail, and another file opens normally.
        EXPECT_STREQ(Proxy::WriteStopTheTape(), "File writing error") << c.what;
        EXPECT_EQ(TemporaryDirectory::ReadFile(path), c.bytes) << c.what;
    }
    // A valid file still opens normally after all the refusals.
    const auto good = Listed(directory.WriteFile("good.tzx", tzxHeader));
    EXPECT_EQ(AppendStopBlock(good), HeaderAnd(stopBlock));
}

TEST_F(TZXFileOpening, RefusesASecondFileAndClosesTheFirst)
{
    const auto first = PathOf("first.tzx");
    const auto second = PathOf("second.tzx");
    ASSERT_STREQ(Proxy::ProcessFileOpening(first.c_str()), "");
    // The refusal also closes the first file, so the next write fails and the second file is never
    // created.
    EXPECT_STREQ(Proxy::ProcessFileOpening(second.c_str()), "A TZX file is already open");
    EXPECT_STREQ(Proxy::WriteStop48K(), "File writing error");
    EXPECT_FALSE(std::filesystem::exists(second));
    // Reopening the first file shows it holds only its header, so the failed write added nothing.
    EXPECT_EQ(AppendStopBlock(first), HeaderAnd(stopBlock));
}

TEST_F(TZXFileOpening, TakesThePathAsUTF8BytesUnchanged)
{
    // The folder and file names contain non-ASCII UTF-8 bytes, and the file is created and written
    // at that path.
    const auto folder = directory.Path("Kaseta \xCE\xA9 \xE6\x9C\xAC");
    std::filesystem::create_directory(folder);
    const auto path = Listed(folder / "t\xC3\xA4pe.tzx");
    EXPECT_EQ(AppendStopBlock(path), HeaderAnd(stopBlock));

    // A path through a missing folder cannot be opened, and the message repeats the path exactly
    // as given.
    const auto missing = (folder / "\xE6\x9C\xAC" / "x.tzx").string();
    EXPECT_EQ(Proxy::ProcessFileOpening(missing.c_str()), "Could not open " + missing);
    // A folder given as the path is refused with the same kind of message.
    EXPECT_EQ(Proxy::ProcessFileOpening(folder.c_str()), "Could not open " + folder.string());
    // After failed openings, CloseFile still returns an empty text.
    EXPECT_STREQ(Proxy::CloseFile(), "");
}

} // namespace
