// The TZX file layer: opens a new TZX file with its header or checks an existing one and walks its
// blocks, appends one whole block at a time, and closes the file.
#pragma once

#include "frame/GlobalTypes.h"
#include "frame/StreamIOConvenience.h"
#include "output_files/TZXBlockParameters.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace OutputFileCreation_ns::TZXFormat_ns {

inline constexpr const char* tzxFileAlreadyOpenMessage = "A TZX file is already open";
inline constexpr const char* notATZXFileMessage = "Doesn't appear to be a valid TZX file";
inline constexpr const char* unsupportedVersionMessage = "Not a supported version of the TZX file format";
inline constexpr const char* endsInsideABlockMessage = "The TZX file ends inside a block";

// Ids of the blocks that have no data.
inline constexpr std::uint8_t stopTheTapeBlockId = 0x20;
inline constexpr std::uint8_t stopIf48KBlockId = 0x2A;

// The largest values that a block's one-byte and two-byte fields hold.
inline constexpr std::uint8_t largestByteField = 0xFF;
inline constexpr std::uint16_t largestWordField = 0xFFFF;

class TZXFormat : GlobalTypes_ns::copy_protected {
public:
    // Creates the file with its header when it is missing or empty; otherwise checks its header
    // and every block, and changes nothing. Throws std::runtime_error. The file stays open after
    // a failed check; CloseFile closes it.
    void OpenFile(const std::string& fileName);
    // True when data still waiting in the stream could not be written; false also when no file
    // is open.
    bool CloseFile();

    // Each appends one block with a single write and flushes it. A failed write cuts the file
    // back to its length before the block and throws "File writing error"; so does every later
    // block until the file is closed. With no file open they throw that at once.
    void WriteStopBlock(std::uint8_t blockId); // stopTheTapeBlockId or stopIf48KBlockId
    void WritePauseBlock(std::uint16_t milliseconds);
    void WritePureToneBlock(std::uint16_t pulseLength, std::uint16_t numberOfPulses);
    void WritePulseSequenceBlock(const std::vector<std::uint16_t>& pulseLengths); // at most 255
    void WritePureDataBlock(const TZXBlock14Parameters& parameters);
    void WriteTurboSpeedDataBlock(const TZXBlock11Parameters& parameters);
    void WriteSignalLevelBlock(std::uint8_t level); // 0 low, 1 high
    // At most 255 characters; every byte outside printable ASCII becomes a space.
    void WriteTextDescriptionBlock(const std::string& text);

private:
    std::uint64_t GetFileLength();
    void WriteHeader();
    void CheckSignature(std::uint64_t fileLength);
    void CheckVersion(std::uint64_t fileLength);
    void SkipAllBlocks(std::uint64_t fileLength);
    void CheckReadingStream();
    std::uint32_t ReadFieldAt(std::uint64_t position, int width);
    void AppendBlock(const std::string& block);
    void CutBackAndStayFailed(std::uint64_t length);

    std::uint8_t minorVersion = 0;
    std::uint8_t majorVersion = 0;
    StreamConvenience_ns::StreamIOConvenience fileStream;
    std::filesystem::path filePath;
};

} // namespace OutputFileCreation_ns::TZXFormat_ns
