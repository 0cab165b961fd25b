/*
 * Round-trips data through the gzip streams. Data is written with ogzstream, the file is checked
 * with the external gzip tool through std::system, and then it is read back with igzstream.
 * Further tests cover input without a gzip header (passed through unchanged), an empty file,
 * failed opens, refused positioning and a write to a device that is always full. Each failure
 * should show up as the stream's bad or fail flag.
 */
#include "frame/GZStream.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using GZStream_ns::igzstream;
using TestSupport_ns::TemporaryDirectory;
using GZStream_ns::ogzstream;

// Deterministic bytes that do not repeat every 256 bytes. For i=300 the value is (2100+1)&0xFF =
// 53.
std::string Pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    }
    return bytes;
}

// Uses EXPECT rather than ASSERT, because gtest allows ASSERT only in functions that return void.
std::string ReadAll(const std::string& fileName)
{
    igzstream in;
    in.open(fileName.c_str(), std::ios_base::binary);
    EXPECT_TRUE(in.is_open());
    // Reads to end of stream, so an empty file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(GZStream, RoundTripsAcrossBufferBoundaries)
{
    TemporaryDirectory directory;
    // Zero, one, and lengths on either side of 343 and at 686, 700 and 1000, so writes that end
    // just before, at and just after those lengths are each covered.
    for (const std::size_t size : {0, 1, 342, 343, 344, 686, 700, 1000}) {
        const std::string fileName = directory.Path("colours" + std::to_string(size) + ".col").string();
        const std::string content = Pattern(size);
        {
            ogzstream out;
            out.open(fileName.c_str(), std::ios_base::binary);
            ASSERT_TRUE(out.is_open());
            out.write(content.data(), static_cast<std::streamsize>(content.size()));
            // Closing finishes the file, and only then is the stream's state checked.
            out.close();
            EXPECT_TRUE(out.good()) << size;
            EXPECT_FALSE(out.is_open());
        }
        // gzip -t exits with 0 only for a well-formed file. The path is quoted for the shell.
        EXPECT_EQ(std::system(("gzip -t '" + fileName + "'").c_str()), 0) << size;
        EXPECT_EQ(ReadAll(fileName), content) << size;
    }
}

TEST(GZStream, DestroyingAnOpenStreamFinishesTheFile)
{
    TemporaryDirectory directory;
    const std::string fileName = directory.Path("unclosed.col").string();
    {
        ogzstream out;
        out.open(fileName.c_str(), std::ios_base::binary);
        // No close: the stream's destructor at the closing brace must finish the file.
        out << Pattern(500);
    }
    EXPECT_EQ(std::system(("gzip -t '" + fileName + "'").c_str()), 0);
    EXPECT_EQ(ReadAll(fileName), Pattern(500));
}

TEST(GZStream, ReadsDataWithoutAGzipHeaderUnchangedAndAnEmptyFileAsEnd)
{
    TemporaryDirectory directory;
    const std::string plain = directory.Path("plain").string();
    const std::string empty = directory.Path("empty").string();
    // The temporary ofstream writes and closes within this statement.
    std::ofstream(plain, std::ios_base::binary) << "not compressed";
    std::ofstream(empty, std::ios_base::binary).close();
    EXPECT_EQ(ReadAll(plain), "not compressed");

    igzstream in;
    in.open(empty.c_str(), std::ios_base::binary);
    EXPECT_TRUE(in.is_open());
    // The empty file opens, and its first read is end of file.
    EXPECT_EQ(in.get(), std::char_traits<char>::eof());
    EXPECT_TRUE(in.eof());
}

TEST(GZStream, OpeningFailuresSetTheBadFlag)
{
    TemporaryDirectory directory;
    igzstream missing;
    // A missing file sets bad, not only fail.
    missing.open(directory.Path("missing.col").string().c_str(), std::ios_base::binary);
    EXPECT_TRUE(missing.bad());
    EXPECT_FALSE(missing.is_open());

    const std::string first = directory.Path("first.col").string();
    const std::string second = directory.Path("second.col").string();
    ogzstream out;
    out.open(first.c_str(), std::ios_base::binary);
    ASSERT_TRUE(out.good());
    // Opening a stream that is already open fails and sets bad without creating the second file.
    out.open(second.c_str(), std::ios_base::binary);
    EXPECT_TRUE(out.bad());
    EXPECT_TRUE(out.is_open()); // the first file stays open
    EXPECT_FALSE(std::filesystem::exists(second));
}

TEST(GZStream, RefusesPositioning)
{
    TemporaryDirectory directory;
    const std::string fileName = directory.Path("positions.col").string();
    ogzstream out;
    out.open(fileName.c_str(), std::ios_base::binary);
    out << "abc";
    // Positions are not supported: tellp answers -1, and seekp sets fail.
    EXPECT_EQ(out.tellp(), std::streampos(-1));
    out.seekp(0);
    EXPECT_TRUE(out.fail());
    out.close();

    igzstream in;
    in.open(fileName.c_str(), std::ios_base::binary);
    EXPECT_EQ(in.tellg(), std::streampos(-1));
    in.seekg(1);
    EXPECT_TRUE(in.fail());
}

TEST(GZStream, AFailedWriteSetsTheBadFlag)
{
    ogzstream out;
    // The device opens, but its writes fail. The flush and close push data to it, and the error
    // shows up as bad by the end.
    out.open("/dev/full", std::ios_base::binary);
    ASSERT_TRUE(out.is_open());
    const std::string content = Pattern(100000);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    out.close();
    EXPECT_TRUE(out.bad());
}

} // namespace
