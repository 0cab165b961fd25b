// A stand-in for the file information store in tests: a pulse list and a sampling rate, as if a
// file holding them had been opened. While it lives it is the library's store. Unlike the real
// store it refuses (std::logic_error) to make positions outside the pulse list.
#pragma once

#include "file_information/WaveFromPulseConstIterator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport_ns {

class PulseListStore final : public FileInformation_ns::FileInformation {
public:
    // The duration is the sum of the pulses divided by the rate, as a reader works it out.
    explicit PulseListStore(const std::vector<std::int32_t>& pulses = {}, std::int32_t samplingRate = 1, std::u16string fileName = u"");
    // Gives the library back the store it had before.
    ~PulseListStore();

    // Opens nothing: answers a failure text and changes nothing.
    std::string ProcessFileOpening(const std::u16string& fileName) override;
    std::u16string GetFileNameWithoutExtension() const override;
    std::int32_t GetSamplingRate() const override;
    std::uint32_t GetNumberOfPulses() const override;
    double GetFileDuration() const override;
    PulseIterator GetPulsesBegin() const override;
    PulseIterator GetPulsesEnd() const override;
    void CheckPointIsInRange(std::uint32_t point) const override;
    std::int32_t GetPulseLength(std::uint32_t point) const override;
    std::int32_t GetWaveLength(std::uint32_t point) const override;
    PulseIterator GetPulseIterator(std::uint32_t point) const override;
    std::uint32_t GetPointFromIterator(PulseIterator position) const override;
    PulseIteratorsPair GetPulsesRangeIterators(const PulsesRange& range) const override;
    PulsesRange GetPulsesRangeFromIterators(PulseIteratorsPair positions) const override;
    WaveIteratorsPair GetWaveRangeIterators(const PulsesRange& range) const override;
    WaveIteratorsPair MakeWaveIterators(PulseIteratorsPair positions) const override;

    const PulseLengths& Pulses() const { return pulses; }

private:
    FileInformation* const previousStore;
    const PulseLengths pulses;
    const std::int32_t samplingRate;
    const std::u16string fileName;
    const double fileDuration;
};

} // namespace TestSupport_ns
