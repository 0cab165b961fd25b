#pragma once

#include "file_information/FileInformation.h"
#include "frame/ConstIteratorAdapterBase.h"

namespace FileInformation_ns {

// A position in the pulse list that steps a wave (two pulses) at a time; its value is the
// wave's length, the sum of the two pulses.
class WaveFromPulseConstIterator : public TypeConversion_ns::ConstIteratorAdapterBase<FileInformation::PulseIterator> {
public:
    using ConstIteratorAdapterBase::ConstIteratorAdapterBase;

    // Held to the 32-bit range.
    std::int32_t operator*() const;

    WaveFromPulseConstIterator& operator++()
    {
        iterator += 2;
        return *this;
    }

    // True while a whole wave lies between this position and last; walks over waves test this
    // rather than equality, so that an odd count of pulses never leads past last.
    bool HasWaveBefore(const WaveFromPulseConstIterator& last) const { return last.iterator - iterator >= 2; }
};

} // namespace FileInformation_ns
