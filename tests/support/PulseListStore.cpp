/*
 * Implements the test store over its own copy of the pulse list. The constructor saves the
 * library's current store in previousStore and installs itself, and the destructor puts the saved
 * one back, so nested stores must be destroyed in reverse order of creation. A point is a plain
 * offset from GetPulsesBegin, so converting a point to an iterator and back gives the same point.
 * The range and iterator builders check positions with RequireInList, while single reads rely on
 * the bounds-checked at.
 */
#include "support/PulseListStore.h"

#include <numeric>
#include <stdexcept>

namespace TestSupport_ns {

namespace {

// The real store checks none of these; the stand-in refuses positions outside the pulse list, so
// that a test notices a caller that builds them.
void RequireInList(bool inList)
{
    if (!inList) {
        throw std::logic_error("position outside the pulse list");
    }
}

double SumInSeconds(const FileInformation_ns::FileInformation::PulseLengths& pulses, std::int32_t samplingRate)
{
    // The sum is taken in 64 bits so that many long pulses cannot overflow int32, e.g. pulses
    // {100, 200, 300} at rate 600 give 600 / 600 = 1.0 seconds.
    return static_cast<double>(std::accumulate(pulses.begin(), pulses.end(), std::int64_t{0})) / samplingRate;
}

} // namespace

// fileDuration reads the member pulses, which is ready because members are initialized in
// declaration order and pulses is declared first.
PulseListStore::PulseListStore(const std::vector<std::int32_t>& pulses, std::int32_t samplingRate,
                               std::u16string fileName)
    : previousStore(FileInformation_ns::fileInformation), pulses(pulses.begin(), pulses.end()), samplingRate(samplingRate),
      fileName(std::move(fileName)), fileDuration(SumInSeconds(this->pulses, samplingRate))
{
    FileInformation_ns::fileInformation = this;
}

PulseListStore::~PulseListStore()
{
    FileInformation_ns::fileInformation = previousStore;
}

std::string PulseListStore::ProcessFileOpening(const std::u16string&)
{
    return "The test store opens no files";
}

std::u16string PulseListStore::GetFileNameWithoutExtension() const
{
    // Drops the last three characters, whatever they are; a name shorter than three throws
    // std::length_error.
    if (fileName.size() < 3) {
        throw std::length_error("string too long");
    }
    return fileName.substr(0, fileName.size() - 3);
}

std::int32_t PulseListStore::GetSamplingRate() const
{
    return samplingRate;
}

std::uint32_t PulseListStore::GetNumberOfPulses() const
{
    return static_cast<std::uint32_t>(pulses.size());
}

double PulseListStore::GetFileDuration() const
{
    return fileDuration;
}

FileInformation_ns::FileInformation::PulseIterator PulseListStore::GetPulsesBegin() const
{
    return pulses.begin();
}

FileInformation_ns::FileInformation::PulseIterator PulseListStore::GetPulsesEnd() const
{
    return pulses.end();
}

void PulseListStore::CheckPointIsInRange(std::uint32_t point) const
{
    // The point of the end iterator equals the pulse count, so valid points run from 0 to count
    // minus 1, e.g. with 4 pulses point 4 throws.
    if (point >= GetPointFromIterator(GetPulsesEnd())) {
        throw std::runtime_error(FileInformation_ns::pointNotInFileRangeMessage);
    }
}

std::int32_t PulseListStore::GetPulseLength(std::uint32_t point) const
{
    // Bounds-checked, so that a test notices a read outside the pulse list.
    return pulses.at(point);
}

std::int32_t PulseListStore::GetWaveLength(std::uint32_t point) const
{
    // A wave is a pulse plus the one after it, so the last point has no wave: with 4 pulses, point
    // 3 reads index 4 and at throws std::out_of_range.
    return GetPulseLength(point) + GetPulseLength(point + 1);
}

FileInformation_ns::FileInformation::PulseIterator PulseListStore::GetPulseIterator(std::uint32_t point) const
{
    // A point equal to the size is accepted because it is the end position that closes ranges.
    RequireInList(point <= pulses.size());
    return GetPulsesBegin() + point;
}

std::uint32_t PulseListStore::GetPointFromIterator(PulseIterator position) const
{
    // The position must come from this store's list for the difference to be a point.
    return static_cast<std::uint32_t>(position - GetPulsesBegin());
}

FileInformation_ns::FileInformation::PulseIteratorsPair
PulseListStore::GetPulsesRangeIterators(const PulsesRange& range) const
{
    // firstPoint may equal endPoint, which gives an empty pair.
    RequireInList(range.firstPoint <= range.endPoint && range.endPoint <= pulses.size());
    return {GetPulsesBegin() + range.firstPoint, GetPulsesBegin() + range.endPoint};
}

FileInformation_ns::FileInformationTypes::PulsesRange
PulseListStore::GetPulsesRangeFromIterators(PulseIteratorsPair positions) const
{
    return {GetPointFromIterator(positions.first), GetPointFromIterator(positions.second)};
}

FileInformation_ns::FileInformation::WaveIteratorsPair
PulseListStore::GetWaveRangeIterators(const PulsesRange& range) const
{
    // The size is not compared here because GetPulseIterator checks each end, e.g. range {2, 5}
    // over 4 pulses throws on 5.
    RequireInList(range.firstPoint <= range.endPoint);
    return {FileInformation_ns::WaveFromPulseConstIterator(GetPulseIterator(range.firstPoint)),
            FileInformation_ns::WaveFromPulseConstIterator(GetPulseIterator(range.endPoint))};
}

FileInformation_ns::FileInformation::WaveIteratorsPair
PulseListStore::MakeWaveIterators(PulseIteratorsPair positions) const
{
    // Unlike GetWaveRangeIterators, this wraps the given positions without any check.
    return {FileInformation_ns::WaveFromPulseConstIterator(positions.first),
            FileInformation_ns::WaveFromPulseConstIterator(positions.second)};
}

} // namespace TestSupport_ns
