// The input file of a reader: the held stream with its typed reads, state check and positioning.
#pragma once

#include "frame/GlobalTypes.h"
#include "frame/StreamInputConvenience.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace SoundDevices_ns {

class FileStreamMixin : GlobalTypes_ns::copy_protected {
public:
    using Position = std::ifstream::pos_type;

    std::ifstream& GetStream() { return stream.GetStream(); }

    // Opens a regular file for reading in binary mode. Throws alreadyOpenMessage when a file is open
    // already, and "Could not open " with the name when the file cannot be opened.
    void OpenInputFile(const std::u16string& fileName, const char* alreadyOpenMessage);

    // Clears the error state; with a file open, also seeks to offset 0 ("File reading error"
    // when that fails).
    void ResetStream();
    void ClearStreamState() { GetStream().clear(); }

    void ReadUInt16LE(std::uint16_t& value) { stream.ReadUInt16LE(value); }
    void ReadUInt24LE(std::uint32_t& value) { stream.ReadUInt24LE(value); }
    void ReadUInt32LE(std::uint32_t& value) { stream.ReadUInt32LE(value); }
    void SkipBytes(std::streamsize count) { stream.SkipBytes(count); }
    void CheckStreamState() { stream.CheckStreamState(); }
    void SeekToStart() { stream.SeekToStart(); }
    void SeekToPosition(Position position) { stream.SeekToPosition(position); }
    void SeekToEnd() { stream.SeekToEnd(); }
    Position TellPosition() { return stream.TellPosition(); }

protected:
    FileStreamMixin() = default;
    ~FileStreamMixin() = default;

    template <typename Owner, void (Owner::*Handler)()>
    void SetEndOfFileHandler(Owner* owner)
    {
        stream.SetEndOfFileHandler<Owner, Handler>(owner);
    }

private:
    StreamConvenience_ns::StreamInputConvenience stream;
};

} // namespace SoundDevices_ns
