// The clone: a second file written while a samples file is read. It receives a header and the
// trailing bytes from the reader and the processed samples from the reader's user, who counts
// them.
#pragma once

#include "frame/GlobalTypes.h"
#include "frame/StreamOutputConvenience.h"
#include "sound_devices/SamplesInputInterfaceTypes.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace SoundDevices_ns {

class CloningMixIn : public SamplesInputInterfaceTypes, GlobalTypes_ns::copy_protected {
public:
    // Writes the byte value + 128 (modulo 256); "File writing error" when the clone then has
    // failed, which it always has with no clone file open. Does not count the sample.
    virtual void WriteSample(std::int8_t value);
    // The byte that stands for a sample value in the clone: the value + 128 (modulo 256).
    static std::uint8_t SampleByte(std::int8_t value) { return static_cast<std::uint8_t>(value + 128); }
    // Writes bytes that SampleByte gave, all in one write; "File writing error" as WriteSample.
    // Counts nothing.
    void WriteSampleBytes(const std::uint8_t* bytes, std::size_t count);
    // A fresh header, a header copied from the input, the input's bytes after its samples:
    // supplied by the reader; nothing here.
    virtual void WriteHeader(std::uint32_t samplingRate, std::uint32_t dataSize);
    virtual void CopyHeader();
    virtual void CopyTrailingBytes();

    // Creates or truncates the clone file.
    void OpenOutputFile(const std::u16string& fileName);
    // Writes out what is buffered and closes the clone; true when that failed. False when no
    // clone file is open.
    bool CloseOutputFile();

    std::int64_t SamplesWritten() const { return samplesWritten; }
    // The user adds each sample it has written.
    void CountSampleWritten() { ++samplesWritten; }
    void CountSamplesWritten(std::int64_t count) { samplesWritten += count; }
    // Samples written as a percentage of total; 100 when total is 0.
    double PercentageWritten(std::int64_t total) const;
    // "Number of samples written incorrect" when the count differs from expected.
    void CheckSamplesWritten(std::int64_t expected) const;

protected:
    CloningMixIn() = default;
    ~CloningMixIn() = default;

    std::ofstream& GetCloneStream() { return clone.GetStream(); }
    // "File writing error" when the clone has failed.
    void CheckCloneState() { clone.CheckWriteState(); }
    void ClearCloneState() { GetCloneStream().clear(); }
    void ClearSamplesWritten() { samplesWritten = 0; }

private:
    StreamConvenience_ns::StreamOutputConvenience clone;
    std::int64_t samplesWritten = 0;
};

} // namespace SoundDevices_ns
