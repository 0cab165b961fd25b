// The abstract interface of the file information store, which holds the opened pulse file.
#pragma once

#include "frame/GlobalTypes.h"
#include "velmarra/exports.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace FileInformation_ns {

class FileInformation : public FileInformationTypes, GlobalTypes_ns::copy_protected {
public:
    using PulseLengths = std::vector<std::int32_t>;
    // A read-only position in the pulse list, and a half-open pair of them.
    using PulseIterator = PulseLengths::const_iterator;
    using PulseIteratorsPair = std::pair<PulseIterator, PulseIterator>;

    // The point number of a position: its distance from the start of the pulse list.
    virtual std::uint32_t GetPointFromIterator(PulseIterator position) const = 0;

protected:
    ~FileInformation() = default;
};

// The library's one store.
extern FileInformation* fileInformation;

} // namespace FileInformation_ns
