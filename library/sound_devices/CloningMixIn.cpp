/*
 * Writes samples to the clone file and keeps the count of samples the user reports. The header and
 * trailing-byte hooks are empty here, for readers to override.
 */
#include "sound_devices/CloningMixIn.h"

#include "frame/TypeConversion.h"

#include <stdexcept>

namespace SoundDevices_ns {

namespace {
constexpr const char* outputFileAlreadyOpenMessage = "An output file is already open";
constexpr const char* couldNotOpenOutputFileMessage = "Could not open an output file";
constexpr const char* samplesWrittenIncorrectMessage = "Number of samples written incorrect";
} // namespace

void CloningMixIn::WriteSample(std::int8_t value)
{
    // SampleByte maps -128 to 0, 0 to 128 and 127 to 255.
    GetCloneStream().put(static_cast<char>(SampleByte(value)));
    CheckCloneState();
}

void CloningMixIn::WriteSampleBytes(const std::uint8_t* bytes, std::size_t count)
{
    GetCloneStream().write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(count));
    CheckCloneState();
}

void CloningMixIn::WriteHeader(std::uint32_t, std::uint32_t) {}

void CloningMixIn::CopyHeader() {}

void CloningMixIn::CopyTrailingBytes() {}

void CloningMixIn::OpenOutputFile(const std::u16string& fileName)
{
    auto& file = GetCloneStream();
    if (file.is_open()) {
        throw std::runtime_error(outputFileAlreadyOpenMessage);
    }
    if (const auto path = TypeConversion_ns::PathFromWideName(fileName)) {
        file.open(*path, std::ios::binary | std::ios::trunc);
    }
    // A name that cannot be converted to a path also leaves the file closed. The state is cleared
    // so that the failed open leaves no error flags behind on the stream.
    if (!file.is_open()) {
        ClearCloneState();
        throw std::runtime_error(couldNotOpenOutputFileMessage);
    }
}

// A stream that failed earlier has reported that through its writes; only the final flush and
// the close count here.
bool CloningMixIn::CloseOutputFile()
{
    auto& file = GetCloneStream();
    if (!file.is_open()) {
        ClearCloneState();
        return false;
    }
    // Clearing first makes the result depend only on this flush and close; the last clear leaves
    // the stream ready for another open.
    ClearCloneState();
    file.flush();
    bool failed = !file.good();
    file.close();
    if (file.fail()) {
        failed = true;
    }
    ClearCloneState();
    return failed;
}

double CloningMixIn::PercentageWritten(std::int64_t total) const
{
    if (total == 0) {
        return 100.0;
    }
    // 250 written of 1000 gives 25.0; the result goes above 100 when more samples were written
    // than total.
    return static_cast<double>(samplesWritten) / static_cast<double>(total) * 100.0;
}

void CloningMixIn::CheckSamplesWritten(std::int64_t expected) const
{
    if (samplesWritten != expected) {
        throw std::runtime_error(samplesWrittenIncorrectMessage);
    }
}

} // namespace SoundDevices_ns
