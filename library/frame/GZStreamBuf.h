// A stream buffer over a gzip file, through zlib's gzip file functions.
#pragma once

#include "frame/GlobalTypes.h"

#include <zlib.h>

#include <array>
#include <ios>
#include <streambuf>

namespace GZStream_ns {

class GZStreamBuf : public std::streambuf, GlobalTypes_ns::copy_protected {
public:
    static constexpr std::size_t bufferSize = 343;

    GZStreamBuf() = default;
    ~GZStreamBuf() override;

    // Opens for reading when the mode has the input bit, otherwise for writing (the file is created
    // or emptied). Null when already open or when the file cannot be opened.
    GZStreamBuf* open(const char* fileName, std::ios_base::openmode openMode);
    // Writes what is pending and closes the file; null when nothing was open or closing failed.
    GZStreamBuf* close();
    bool is_open() const { return opened; }

protected:
    int_type overflow(int_type c) override;
    int_type underflow() override;
    int sync() override;

private:
    // Hands the pending output to zlib in one write; false when zlib took fewer bytes.
    bool WritePending();

    gzFile file = nullptr;
    std::array<char, bufferSize> buffer{};
    bool opened = false;
    std::ios_base::openmode mode{};
};

} // namespace GZStream_ns
