#pragma once

#include "file_information/FileInformation.h"
#include "frame/ConstIteratorAdapterBase.h"

namespace FileInformation_ns {

// A position in the pulse list whose value is the colour of its point, as the program's
// pulse chart holds it.
class PointColourConstIterator : public TypeConversion_ns::ConstIteratorAdapterBase<FileInformation::PulseIterator> {
public:
    using ConstIteratorAdapterBase::ConstIteratorAdapterBase;

    TColor operator*() const;

    PointColourConstIterator& operator++()
    {
        ++iterator;
        return *this;
    }
};

} // namespace FileInformation_ns
