/*
 * Tests the stream wrappers: StreamInputConvenience reads little-endian integers from a file it
 * holds, judges the stream state and seeks, StreamReferenceConvenience writes and reads through a
 * stream it is given with an optional error callback, and the held stream types own their file.
 * The fixture writes bytes to a temporary file, opens them in the held stream, and registers a
 * counter as the end-of-file handler when a test needs to see how often it fires. In these tests
 * the reads themselves neither throw nor call the handler. CheckStreamState is where the state is
 * judged: badbit, or failbit without eofbit, throws "File reading error", while end of file only
 * calls the handler.
 */
#include "frame/StreamIOConvenience.h"
#include "frame/StreamInputConvenience.h"
#include "frame/StreamOutputConvenience.h"
#include "frame/StreamReferenceConvenience.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using StreamConvenience_ns::StreamInputConvenience;
using StreamConvenience_ns::StreamReferenceConvenience;
using TestSupport_ns::Bytes;
using TestSupport_ns::TemporaryDirectory;

// The handler is registered as a member function template argument together with this object's
// address, so each call lands here.
struct EndOfFileCounter {
    int calls = 0;
    void Count() { ++calls; }
};

// Passes only if the action throws std::runtime_error with exactly this text; returning normally
// fails the test, and any other exception type escapes to gtest.
void ExpectFileReadingError(const std::function<void()>& action)
{
    try {
        action();
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "File reading error");
    }
}

class TypedInputStream : public testing::Test {
protected:
    // ASSERT_TRUE inside a helper returns from the helper only, so a test that calls it goes on
    // after a failed open.
    void Open(const Bytes& bytes)
    {
        input.GetStream().open(directory.WriteFile("input.bin", bytes), std::ios::binary);
        ASSERT_TRUE(input.GetStream().is_open());
    }
    void RegisterCounter() { input.SetEndOfFileHandler<EndOfFileCounter, &EndOfFileCounter::Count>(&counter); }

    TemporaryDirectory directory;
    StreamInputConvenience input;
    EndOfFileCounter counter;
};

TEST_F(TypedInputStream, ReadsValuesLeastSignificantByteFirst)
{
    // Traced: FF 7F gives 0x7FFF, 01 02 03 gives 0x030201, 78 56 34 12 gives 0x12345678, and 00 00
    // 00 80 gives 0x80000000, which shows the top byte lands unsigned in the high bits.
    Open({0xFF, 0x7F, 0x01, 0x02, 0x03, 0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0x00, 0x80});
    RegisterCounter();
    std::uint16_t sixteen = 0;
    std::uint32_t twentyFour = 0;
    std::uint32_t thirtyTwo = 0;
    std::uint32_t highBit = 0;
    input.ReadUInt16LE(sixteen);
    input.ReadUInt24LE(twentyFour);
    input.ReadUInt32LE(thirtyTwo);
    input.ReadUInt32LE(highBit);
    // The four reads use all 13 bytes exactly and none reads past them, so eofbit is never set and
    // the handler stays uncalled.
    input.CheckStreamState();
    EXPECT_EQ(sixteen, 0x7FFF);
    EXPECT_EQ(twentyFour, 3u * 65536 + 2 * 256 + 1);
    EXPECT_EQ(thirtyTwo, 0x12345678u);
    EXPECT_EQ(highBit, 0x80000000u);
    EXPECT_EQ(counter.calls, 0);
}

TEST_F(TypedInputStream, EndOfFileInsideAReadCallsTheHandlerAtEachCheck)
{
    Open({0x01, 0x02});
    RegisterCounter();
    std::uint32_t value = 0;
    // Four bytes asked of a two-byte file: the read sets eofbit and failbit but does not throw.
    input.ReadUInt32LE(value);
    EXPECT_EQ(value, 0xFFFF0201u); // missing bytes read as 0xFF
    EXPECT_TRUE(input.GetStream().eof());
    EXPECT_TRUE(input.GetStream().fail());
    // The check does not clear eofbit, so each later check calls the handler again, giving two
    // calls here.
    EXPECT_NO_THROW(input.CheckStreamState());
    EXPECT_NO_THROW(input.CheckStreamState());
    EXPECT_EQ(counter.calls, 2);
}

// With no handler registered, end of file passes the check silently.
TEST_F(TypedInputStream, EndOfFileWithoutAHandlerIsNoError)
{
    Open({0x01});
    std::uint16_t value = 0;
    input.ReadUInt16LE(value);
    EXPECT_NO_THROW(input.CheckStreamState());
}

// badbit wins over every other bit and always throws without calling the handler; eofbit with or
// without failbit goes to the handler; failbit alone throws.
TEST_F(TypedInputStream, StateCheckTestsBadThenEndOfFileThenFail)
{
    using State = std::ios_base::iostate;
    constexpr State eof = std::ios_base::eofbit;
    constexpr State fail = std::ios_base::failbit;
    constexpr State bad = std::ios_base::badbit;
    struct Case {
        State state;
        bool throws;
        int handlerCalls;
    };
    const Case cases[] = {
        {std::ios_base::goodbit, false, 0},
        {eof, false, 1},
        {eof | fail, false, 1},
        {fail, true, 0},
        {bad, true, 0},
        {bad | fail, true, 0},
        {bad | eof, true, 0},
        {bad | eof | fail, true, 0},
    };
    RegisterCounter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        counter.calls = 0;
        // clear(state) replaces the whole state with exactly these bits, so each case starts from
        // its own state and not the one before.
        input.GetStream().clear(c.state);
        if (c.throws) {
            ExpectFileReadingError([&] { input.CheckStreamState(); });
        } else {
            EXPECT_NO_THROW(input.CheckStreamState());
        }
        EXPECT_EQ(counter.calls, c.handlerCalls);
    }
}

// SeekToEnd reports 5 for a five-byte file, a peek there sets only eofbit, and SeekToPosition(2)
// then leaves the stream good, so reading resumes at byte 12.
TEST_F(TypedInputStream, PositioningMovesAndClearsTheEndOfFile)
{
    Open({10, 11, 12, 13, 14});
    RegisterCounter();
    input.SeekToEnd();
    EXPECT_EQ(input.TellPosition(), std::streampos(5));
    EXPECT_EQ(input.GetStream().peek(), std::char_traits<char>::eof());
    ASSERT_EQ(input.GetStream().rdstate(), std::ios_base::eofbit);
    input.SeekToPosition(2);
    EXPECT_TRUE(input.GetStream().good());
    EXPECT_EQ(input.GetStream().get(), 12);
    input.SeekToStart();
    EXPECT_EQ(input.GetStream().get(), 10);
    EXPECT_EQ(counter.calls, 0);
}

// Three seeks that fail: on a stream with no file open, to a negative position, and on a stream
// already failed.
TEST_F(TypedInputStream, FailedPositioningThrows)
{
    ExpectFileReadingError([&] { input.SeekToStart(); }); // no file open

    Open({1, 2, 3});
    ExpectFileReadingError([&] { input.SeekToPosition(std::streampos(-2)); });

    // A stream that has already failed stays failed: the seek does not move it.
    input.GetStream().clear(std::ios_base::failbit);
    ExpectFileReadingError([&] { input.SeekToStart(); });
    // The failbit stays set after the throw, so a caller must clear the state before any further
    // seek can succeed.
    EXPECT_TRUE(input.GetStream().fail());
}

TEST_F(TypedInputStream, TellPositionOnAFailedStreamIsInvalidAndChangesNothing)
{
    Open({1, 2, 3});
    input.GetStream().get();
    EXPECT_EQ(input.TellPosition(), std::streampos(1));

    input.GetStream().clear(std::ios_base::failbit);
    // On a failed stream TellPosition gives -1 and leaves the state exactly failbit.
    EXPECT_EQ(input.TellPosition(), std::streampos(-1));
    EXPECT_EQ(input.GetStream().rdstate(), std::ios_base::failbit);

    // At the end of the file without a failure the position is still known.
    input.GetStream().clear();
    input.SeekToEnd();
    input.GetStream().peek();
    ASSERT_EQ(input.GetStream().rdstate(), std::ios_base::eofbit);
    EXPECT_EQ(input.TellPosition(), std::streampos(3));
    EXPECT_EQ(input.GetStream().rdstate(), std::ios_base::eofbit);
}

// A free callback has no object to count in, so this global is reset by each test before use.
int errorCallbackCalls = 0;
void CountErrorCallback()
{
    ++errorCallbackCalls;
}
// Its own message lets the test tell the callback's exception apart from the wrapper's "File
// reading error".
void ThrowingErrorCallback()
{
    throw std::runtime_error("Point colours file writing error");
}

TEST(StreamReferenceConvenience, WritesAndReadsLittleEndianValues)
{
    std::ostringstream output;
    const StreamReferenceConvenience writer(output);
    writer.WriteUInt16LE(0xABCD);
    writer.WriteUInt32LE(0x12345678);
    writer.WriteUInt24LE(0x01117000); // only the low three bytes
    writer.WriteUInt24LE(0xFFFFFF);
    // Traced: 0xABCD gives CD AB, 0x12345678 gives 78 56 34 12, and 0x01117000 gives 00 70 11,
    // dropping its top byte 01. The length 12 is given because the literal holds a zero byte.
    EXPECT_EQ(output.str(), std::string("\xCD\xAB\x78\x56\x34\x12\x00\x70\x11\xFF\xFF\xFF", 12));

    std::istringstream input(std::string("\x78\x56\x34\x12\x01\x02", 6));
    errorCallbackCalls = 0;
    const StreamReferenceConvenience reader(input, CountErrorCallback);
    EXPECT_EQ(reader.ReadUInt32LE(), 0x12345678u);
    // The short read sets eofbit; the callback is not called, since a failure at the end of the
    // data is not treated as an error.
    reader.ReadUInt32LE(); // only 2 bytes left
    EXPECT_TRUE(input.eof());
    EXPECT_EQ(errorCallbackCalls, 0);
}

TEST(StreamReferenceConvenience, CallsTheCallbackOnAFailureThatIsNotTheEnd)
{
    std::istringstream input("abcd");
    // badbit is set before the read, so the read fails without reaching the end of the data and
    // the callback runs once.
    input.setstate(std::ios_base::badbit);
    errorCallbackCalls = 0;
    StreamReferenceConvenience(input, CountErrorCallback).ReadUInt32LE();
    EXPECT_EQ(errorCallbackCalls, 1);
}

TEST(StreamReferenceConvenience, WriteToAFullDevice)
{
    // Unbuffered, so each write reaches the device at once.
    std::ofstream full;
    full.rdbuf()->pubsetbuf(nullptr, 0);
    full.open("/dev/full", std::ios::binary);
    ASSERT_TRUE(full.is_open());

    try {
        // The callback's exception leaves WriteUInt32LE and reaches the caller.
        StreamReferenceConvenience(full, ThrowingErrorCallback).WriteUInt32LE(1);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Point colours file writing error");
    }

    full.clear();
    // With no callback a failed write raises nothing and leaves the stream failed, without eofbit.
    EXPECT_NO_THROW(StreamReferenceConvenience(full).WriteUInt32LE(1));
    EXPECT_TRUE(full.fail());
    EXPECT_FALSE(full.eof());
}

TEST(HeldStreams, ReadWriteStreamSharesOneFileBetweenItsSides)
{
    TemporaryDirectory directory;
    // Opening a file stream with in | out does not create a file, so an empty one is written
    // first.
    const auto path = directory.WriteFile("io.bin", {});
    StreamConvenience_ns::StreamIOConvenience file;
    file.GetStream().open(path, std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(file.GetStream().is_open());
    // The write goes through a reference wrapper over the held stream, and SeekToStart on the held
    // stream brings the same file back to byte 0 for the read.
    StreamReferenceConvenience(file.GetStream()).WriteUInt16LE(0x7FFF);
    file.SeekToStart();
    std::uint16_t value = 0;
    file.ReadUInt16LE(value);
    file.CheckStreamState();
    EXPECT_EQ(value, 0x7FFF);
}

TEST(HeldStreams, DestructionFlushesAndClosesTheFile)
{
    TemporaryDirectory directory;
    const auto path = directory.Path("out.bin");
    {
        StreamConvenience_ns::StreamOutputConvenience clone;
        clone.GetStream().open(path, std::ios::binary);
        StreamReferenceConvenience(clone.GetStream()).WriteUInt32LE(0x04030201);
    }
    // The four bytes are in the file once the block ends, least significant first, so leaving
    // scope flushed and closed the stream.
    EXPECT_EQ(TemporaryDirectory::ReadFile(path), (Bytes{1, 2, 3, 4}));
}

} // namespace
