/*
 * Reads and appends TZX files through one stream, opened for reading and appending. An empty file
 * gets the header. A non-empty file must start with the signature and the supported major version,
 * and its blocks are walked by their length rules, so a file that ends inside a block is refused
 * before anything is appended. Each writer builds a whole block in memory, then AppendBlock adds
 * it at the end. If that write fails, the file is cut back to its previous length and the stream
 * is left failed, so every later append throws until CloseFile.
 */
#include "output_files/TZXFormat.h"

#include "frame/StreamReferenceConvenience.h"
#include "frame/TypeConversion.h"

#include <array>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace OutputFileCreation_ns::TZXFormat_ns {

namespace {

using StreamConvenience_ns::ThrowFileWritingError;
using FieldWriter = StreamConvenience_ns::StreamReferenceConvenience<std::ostream>;

constexpr std::string_view signature("ZXTape!\x1A", 8);
constexpr std::uint8_t supportedMajorVersion = 1;
constexpr std::uint8_t writtenMinorVersion = 20;
// The 8 signature bytes plus one major and one minor version byte, as WriteHeader writes them.
constexpr std::uint64_t headerLength = 10;

constexpr std::uint8_t turboSpeedDataBlockId = 0x11;
constexpr std::uint8_t pureToneBlockId = 0x12;
constexpr std::uint8_t pulseSequenceBlockId = 0x13;
constexpr std::uint8_t pureDataBlockId = 0x14;
// Written with a 16-bit field, so its body is 2 bytes.
constexpr std::uint8_t pauseBlockId = stopTheTapeBlockId; // a pause of 0 stops the tape
constexpr std::uint8_t signalLevelBlockId = 0x2B;
constexpr std::uint8_t textDescriptionBlockId = 0x30;

constexpr std::size_t largestDataLength = 0xFFFFFF;

// Append mode makes every write land at the end of the file, and the in flag allows the checks to
// read the existing blocks.
constexpr auto openMode = std::ios_base::in | std::ios_base::out | std::ios_base::app | std::ios_base::binary;

// How the body length of a block follows from its id: fixed + multiplier × the field of
// fieldWidth bytes at fieldOffset after the id (no field when fieldWidth is 0).
struct BodyLengthRule {
    std::uint64_t fixed;
    int fieldOffset;
    int fieldWidth;
    std::uint64_t multiplier;
};

// Worked example for 0x13: the count byte at offset 0 holds 3, so the body is 1 + 2 × 3 = 7 bytes.
// This matches WritePulseSequenceBlock, which writes one count byte and then 3 16-bit lengths.
BodyLengthRule BodyLengthRuleOf(std::uint8_t id)
{
    switch (id) {
    case 0x10: return {4, 2, 2, 1};
    case 0x11: return {18, 15, 3, 1};
    case 0x12: return {4, 0, 0, 0};
    case 0x13: return {1, 0, 1, 2};
    case 0x14: return {10, 7, 3, 1};
    case 0x15: return {8, 5, 3, 1};
    case 0x20:
    case 0x23:
    case 0x24: return {2, 0, 0, 0};
    case 0x21:
    case 0x30: return {1, 0, 1, 1};
    case 0x22:
    case 0x25:
    case 0x27: return {0, 0, 0, 0};
    case 0x26: return {2, 0, 2, 2};
    case 0x28:
    case 0x32: return {2, 0, 2, 1};
    case 0x31: return {2, 1, 1, 1};
    case 0x33: return {1, 0, 1, 3};
    case 0x34: return {8, 0, 0, 0};
    case 0x35: return {20, 16, 4, 1};
    case 0x40: return {4, 1, 3, 1};
    case 0x5A: return {9, 0, 0, 0};
    default: return {4, 0, 4, 1}; // every other block begins with its 32-bit length
    }
}

// The writers' callers keep to these limits; a count beyond one would not fit its field.
void CheckCount(std::size_t count, std::size_t largest)
{
    // Thrown as std::length_error, which ResultOf still turns into text because it derives from
    // std::exception.
    if (count > largest) {
        throw std::length_error("Too many values for one TZX block");
    }
}

void PutByte(std::ostream& block, std::uint8_t value)
{
    block.put(static_cast<char>(value));
}

void PutBytes(std::ostream& block, const std::vector<std::uint8_t>& bytes)
{
    block.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The fields that blocks 0x11 and 0x14 share after the bit lengths: used bits, pause, length, data.
void PutDataFields(std::ostream& block, const TZXBlock14Parameters& parameters)
{
    // The length is checked before any byte is put into the block, so an over-long data set
    // produces no partial block.
    CheckCount(parameters.dataBytes.size(), largestDataLength);
    const FieldWriter fields(block);
    PutByte(block, parameters.usedBitsInLastByte);
    // Only the low 16 bits are written. FillDataFields has already limited the pause to 0..65535.
    fields.WriteUInt16LE(static_cast<std::uint16_t>(parameters.pauseMilliseconds));
    fields.WriteUInt24LE(static_cast<std::uint32_t>(parameters.dataBytes.size()));
    PutBytes(block, parameters.dataBytes);
}

} // namespace

void TZXFormat::OpenFile(const std::string& fileName)
{
    auto& stream = fileStream.GetStream();
    if (stream.is_open()) {
        throw std::runtime_error(tzxFileAlreadyOpenMessage);
    }
    // Clears any state left by an earlier session, so that opening starts from a good stream.
    stream.clear();
    filePath = fileName;
    stream.open(filePath, openMode);
    if (!stream.is_open()) {
        // A failed open leaves no fail flag behind for the next attempt.
        stream.clear();
        throw std::runtime_error(StreamConvenience_ns::couldNotOpenMessage + fileName);
    }
    const std::uint64_t fileLength = GetFileLength();
    // A new or empty file gets the header, and the version fields are set from what was written.
    if (fileLength == 0) {
        WriteHeader();
        return;
    }
    // The order matters: GetFileLength leaves the read position at the start, CheckSignature reads
    // the first 8 bytes, and CheckVersion reads the next two.
    CheckSignature(fileLength);
    CheckVersion(fileLength);
    SkipAllBlocks(fileLength);
    // Clears the eof or fail flags left by the reads, so that AppendBlock does not refuse the
    // first block.
    stream.clear();
}

bool TZXFormat::CloseFile()
{
    // The versions are reset even when no file is open.
    minorVersion = 0;
    majorVersion = 0;
    auto& stream = fileStream.GetStream();
    if (!stream.is_open()) {
        return false;
    }
    stream.clear();
    stream.flush();
    // True means the flush failed, which the caller reports as data not written.
    const bool failed = stream.fail();
    stream.close();
    stream.clear();
    return failed;
}

std::uint64_t TZXFormat::GetFileLength()
{
    fileStream.SeekToEnd();
    const std::streamoff end = fileStream.TellPosition();
    fileStream.SeekToStart();
    if (end < 0) {
        StreamConvenience_ns::ThrowFileReadingError();
    }
    return static_cast<std::uint64_t>(end);
}

void TZXFormat::WriteHeader()
{
    std::ostringstream header;
    // The header goes through AppendBlock, so a failed header write cuts the file back to length
    // 0.
    header << signature;
    PutByte(header, supportedMajorVersion);
    PutByte(header, writtenMinorVersion);
    AppendBlock(header.str());
    majorVersion = supportedMajorVersion;
    minorVersion = writtenMinorVersion;
}

void TZXFormat::CheckSignature(std::uint64_t fileLength)
{
    if (fileLength < signature.size()) {
        throw std::runtime_error(notATZXFileMessage);
    }
    std::array<char, signature.size()> bytes{};
    fileStream.GetStream().read(bytes.data(), bytes.size());
    CheckReadingStream();
    if (std::string_view(bytes.data(), bytes.size()) != signature) {
        throw std::runtime_error(notATZXFileMessage);
    }
}

void TZXFormat::CheckVersion(std::uint64_t fileLength)
{
    // A file of 8 or 9 bytes has the signature but no complete version, and is reported as
    // unsupported.
    if (fileLength < headerLength) {
        throw std::runtime_error(unsupportedVersionMessage);
    }
    auto& stream = fileStream.GetStream();
    majorVersion = static_cast<std::uint8_t>(stream.get());
    const auto minor = static_cast<std::uint8_t>(stream.get());
    CheckReadingStream();
    minorVersion = minor;
    if (majorVersion != supportedMajorVersion) {
        throw std::runtime_error(unsupportedVersionMessage);
    }
}

// Every block, and the length field inside it, must lie within the file: a file cut inside a
// block is not extended.
void TZXFormat::SkipAllBlocks(std::uint64_t fileLength)
{
    // Walked example: a 0x13 block at position 10 has its count byte at 11. A count of 3 gives a
    // body of 7, so the next block starts at 18.
    std::uint64_t position = headerLength;
    while (position < fileLength) {
        const std::uint8_t id = static_cast<std::uint8_t>(ReadFieldAt(position, 1));
        const auto rule = BodyLengthRuleOf(id);
        const std::uint64_t body = position + 1;
        std::uint64_t field = 0;
        if (rule.fieldWidth != 0) {
            // The length field must lie inside the file before it is read.
            if (fileLength - body < static_cast<std::uint64_t>(rule.fieldOffset + rule.fieldWidth)) {
                throw std::runtime_error(endsInsideABlockMessage);
            }
            field = ReadFieldAt(body + rule.fieldOffset, rule.fieldWidth);
        }
        // At most 2^32 - 1 + 20: no overflow.
        const std::uint64_t bodyLength = rule.fixed + rule.multiplier * field;
        if (fileLength - body < bodyLength) {
            throw std::runtime_error(endsInsideABlockMessage);
        }
        position = body + bodyLength;
    }
}

void TZXFormat::CheckReadingStream()
{
    fileStream.CheckStreamState();
}

// A little-endian field of 1 to 4 bytes that lies inside the file.
std::uint32_t TZXFormat::ReadFieldAt(std::uint64_t position, int width)
{
    fileStream.SeekToPosition(static_cast<std::streamoff>(position));
    // The array is zero-filled, so a field narrower than 4 bytes leaves the high bytes 0. For
    // example, bytes 01 02 03 read as 0x030201.
    std::array<std::uint8_t, 4> bytes{};
    fileStream.GetStream().read(reinterpret_cast<char*>(bytes.data()), width);
    CheckReadingStream();
    if (fileStream.GetStream().gcount() != width) {
        throw std::runtime_error(endsInsideABlockMessage);
    }
    return TypeConversion_ns::JoinUInt32LE(bytes.data());
}

void TZXFormat::WriteStopBlock(std::uint8_t blockId)
{
    std::ostringstream block;
    PutByte(block, blockId);
    // The stop-if-48K block carries a 32-bit length of 0. Any other id given here gets a 2-byte
    // pause field of 0.
    if (blockId == stopIf48KBlockId) {
        FieldWriter(block).WriteUInt32LE(0); // length of the rest of the block
    } else {
        FieldWriter(block).WriteUInt16LE(0); // a pause of 0 stops the tape
    }
    AppendBlock(block.str());
}

void TZXFormat::WritePauseBlock(std::uint16_t milliseconds)
{
    std::ostringstream block;
    PutByte(block, pauseBlockId);
    FieldWriter(block).WriteUInt16LE(milliseconds);
    AppendBlock(block.str());
}

void TZXFormat::WritePureToneBlock(std::uint16_t pulseLength, std::uint16_t numberOfPulses)
{
    std::ostringstream block;
    const FieldWriter fields(block);
    PutByte(block, pureToneBlockId);
    fields.WriteUInt16LE(pulseLength);
    fields.WriteUInt16LE(numberOfPulses);
    AppendBlock(block.str());
}

void TZXFormat::WritePulseSequenceBlock(const std::vector<std::uint16_t>& pulseLengths)
{
    CheckCount(pulseLengths.size(), largestByteField);
    std::ostringstream block;
    const FieldWriter fields(block);
    PutByte(block, pulseSequenceBlockId);
    // CheckCount above keeps the size within one byte, so the count is written whole.
    PutByte(block, static_cast<std::uint8_t>(pulseLengths.size()));
    for (const auto length : pulseLengths) {
        fields.WriteUInt16LE(length);
    }
    AppendBlock(block.str());
}

void TZXFormat::WritePureDataBlock(const TZXBlock14Parameters& parameters)
{
    std::ostringstream block;
    const FieldWriter fields(block);
    PutByte(block, pureDataBlockId);
    // The two bit lengths, the used-bits byte and the pause take 7 bytes before the 3-byte data
    // length, which is where rule 0x14 reads it.
    fields.WriteUInt16LE(parameters.zeroBitPulseLength);
    fields.WriteUInt16LE(parameters.oneBitPulseLength);
    PutDataFields(block, parameters);
    AppendBlock(block.str());
}

void TZXFormat::WriteTurboSpeedDataBlock(const TZXBlock11Parameters& parameters)
{
    std::ostringstream block;
    const FieldWriter fields(block);
    PutByte(block, turboSpeedDataBlockId);
    // The six 16-bit fields plus the used-bits byte and the pause take 15 bytes before the data
    // length, matching rule 0x11.
    fields.WriteUInt16LE(parameters.pilotPulseLength);
    fields.WriteUInt16LE(parameters.firstSyncPulseLength);
    fields.WriteUInt16LE(parameters.secondSyncPulseLength);
    fields.WriteUInt16LE(parameters.zeroBitPulseLength);
    fields.WriteUInt16LE(parameters.oneBitPulseLength);
    fields.WriteUInt16LE(static_cast<std::uint16_t>(parameters.pilotToneLength));
    PutDataFields(block, parameters);
    AppendBlock(block.str());
}

void TZXFormat::WriteSignalLevelBlock(std::uint8_t level)
{
    std::ostringstream block;
    PutByte(block, signalLevelBlockId);
    // A length of 1 covers the single level byte, so the default rule reads a body of 4 + 1.
    FieldWriter(block).WriteUInt32LE(1); // length of the rest of the block
    PutByte(block, level);
    AppendBlock(block.str());
}

void TZXFormat::WriteTextDescriptionBlock(const std::string& text)
{
    CheckCount(text.size(), largestByteField);
    std::string printable(text.size(), ' ');
    // Control characters become spaces one for one, so the size stays equal to the count byte.
    TypeConversion_ns::CopyReplacingControlCharacters(text.begin(), text.end(), printable.begin(), ' ');
    std::ostringstream block;
    PutByte(block, textDescriptionBlockId);
    PutByte(block, static_cast<std::uint8_t>(printable.size()));
    block << printable;
    AppendBlock(block.str());
}

void TZXFormat::AppendBlock(const std::string& block)
{
    auto& stream = fileStream.GetStream();
    // A stream left failed by CutBackAndStayFailed is refused here, so no block follows a cut-back
    // file until it is closed.
    if (!stream.is_open() || stream.fail()) {
        ThrowFileWritingError();
    }
    // In append mode the write goes to the end anyway. The seek is made to learn the current
    // length, which is the length to cut back to if the write fails.
    stream.seekp(0, std::ios_base::end);
    const std::streamoff end = stream.tellp();
    if (stream.fail() || end < 0) {
        stream.setstate(std::ios_base::failbit);
        ThrowFileWritingError();
    }
    stream.write(block.data(), static_cast<std::streamsize>(block.size()));
    stream.flush();
    if (stream.fail()) {
        // The length measured before the write restores the file to its last complete block.
        CutBackAndStayFailed(static_cast<std::uint64_t>(end));
        ThrowFileWritingError();
    }
}

// Bytes that a failed write left in the stream's buffer go out, at the latest, when the stream
// is closed; the file is cut back after that, then opened again in the failed state.
void TZXFormat::CutBackAndStayFailed(std::uint64_t length)
{
    auto& stream = fileStream.GetStream();
    // Closing first pushes out any buffered bytes from the failed write, so the resize that
    // follows removes them as well.
    stream.close();
    stream.clear();
    std::error_code ignored;
    // A resize error is ignored: the stream ends up failed in either case.
    std::filesystem::resize_file(filePath, length, ignored);
    stream.open(filePath, openMode);
    // Reopened but marked failed, so the path stays known and AppendBlock keeps refusing until
    // CloseFile clears the stream.
    stream.setstate(std::ios_base::failbit);
}

} // namespace OutputFileCreation_ns::TZXFormat_ns
