/*
 * Opens the input file of a reader and puts it back at its start.
 */
#include "sound_devices/FileStreamMixin.h"

#include "frame/TypeConversion.h"

#include <filesystem>
#include <stdexcept>

namespace SoundDevices_ns {

void FileStreamMixin::OpenInputFile(const std::u16string& fileName, const char* alreadyOpenMessage)
{
    auto& file = GetStream();
    if (file.is_open()) {
        throw std::runtime_error(alreadyOpenMessage);
    }
    const auto path = TypeConversion_ns::PathFromWideName(fileName);
    std::error_code error;
    // The error_code form answers false instead of throwing, so a missing name or a directory
    // leads to the could-not-open message.
    if (path && std::filesystem::is_regular_file(*path, error)) {
        file.open(*path, std::ios::binary);
    }
    if (!file.is_open()) {
        throw std::runtime_error(StreamConvenience_ns::couldNotOpenMessage + TypeConversion_ns::NarrowString(fileName));
    }
}

void FileStreamMixin::ResetStream()
{
    // The state is cleared first so that an end-of-file or fail flag left by earlier reads does
    // not stop the seek.
    ClearStreamState();
    if (GetStream().is_open()) {
        SeekToStart();
    }
}

} // namespace SoundDevices_ns
