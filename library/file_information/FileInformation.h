// The abstract interface of the file information store, which holds the opened pulse file.
#pragma once

#include "frame/GlobalTypes.h"
#include "platform/LargeBlockAllocator.h"
#include "velmarra/exports.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace FileInformation_ns {

class WaveFromPulseConstIterator;

// Raised for a point number at or past the end of the pulse list.
inline constexpr const char* pointNotInFileRangeMessage = "Point not in the file range";

class FileInformation : public FileInformationTypes, GlobalTypes_ns::copy_protected {
public:
    // Filled once a file, in one block of room taken for the file's pulses.
    using PulseLengths = std::vector<std::int32_t, Platform_ns::LargeBlockAllocator<std::int32_t>>;
    // A read-only position in the pulse list, and a half-open pair of them.
    using PulseIterator = PulseLengths::const_iterator;
    using PulseIteratorsPair = std::pair<PulseIterator, PulseIterator>;
    // A half-open pair of wave positions (include WaveFromPulseConstIterator.h to use them).
    using WaveIteratorsPair = std::pair<WaveFromPulseConstIterator, WaveFromPulseConstIterator>;

    // Loads the file into the store; "" on success, otherwise the failure text.
    virtual std::string ProcessFileOpening(const std::u16string& fileName) = 0;
    // The stored name less its last three characters; throws std::length_error for a shorter name.
    virtual std::u16string GetFileNameWithoutExtension() const = 0;
    virtual std::int32_t GetSamplingRate() const = 0;
    virtual std::uint32_t GetNumberOfPulses() const = 0;
    // Seconds.
    virtual double GetFileDuration() const = 0;
    virtual PulseIterator GetPulsesBegin() const = 0;
    virtual PulseIterator GetPulsesEnd() const = 0;
    // Throws std::runtime_error(pointNotInFileRangeMessage) unless the point is in the pulse list.
    virtual void CheckPointIsInRange(std::uint32_t point) const = 0;
    virtual std::int32_t GetPulseLength(std::uint32_t point) const = 0;
    // The pulse at the point plus the pulse after it.
    virtual std::int32_t GetWaveLength(std::uint32_t point) const = 0;
    virtual PulseIterator GetPulseIterator(std::uint32_t point) const = 0;
    // The point number of a position: its distance from the start of the pulse list.
    virtual std::uint32_t GetPointFromIterator(PulseIterator position) const = 0;
    // These four check nothing: callers pass ranges within the pulse list.
    virtual PulseIteratorsPair GetPulsesRangeIterators(const PulsesRange& range) const = 0;
    virtual PulsesRange GetPulsesRangeFromIterators(PulseIteratorsPair positions) const = 0;
    virtual WaveIteratorsPair GetWaveRangeIterators(const PulsesRange& range) const = 0;
    virtual WaveIteratorsPair MakeWaveIterators(PulseIteratorsPair positions) const = 0;

protected:
    ~FileInformation() = default;
};

// The library's one store.
extern FileInformation* fileInformation;

} // namespace FileInformation_ns
