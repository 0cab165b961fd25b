#pragma once

namespace TypeConversion_ns {

// Base of the read-only position adapters over the pulse list: holds one position, which the
// derived adapter steps and reads.
template <typename Iterator>
class ConstIteratorAdapterBase {
public:
    explicit ConstIteratorAdapterBase(Iterator iterator) : iterator(iterator) {}

    Iterator GetIterator() const { return iterator; }

    friend bool operator==(const ConstIteratorAdapterBase& left, const ConstIteratorAdapterBase& right)
    {
        return left.iterator == right.iterator;
    }

protected:
    Iterator iterator;
};

} // namespace TypeConversion_ns
