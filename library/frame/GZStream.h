// Input and output streams over gzip files.
#pragma once

#include "frame/GZStreamBuf.h"

#include <istream>
#include <ostream>

namespace GZStream_ns {

class GZStreamBase : virtual public std::ios {
public:
    GZStreamBase() { init(&buffer); }

    // Sets the bad flag when the file cannot be opened, or when one is open already.
    void open(const char* fileName, std::ios_base::openmode openMode);
    // Sets the bad flag when closing an open file fails.
    void close();
    bool is_open() const { return buffer.is_open(); }
    GZStreamBuf* rdbuf() { return &buffer; }

private:
    GZStreamBuf buffer;
};

class igzstream : public GZStreamBase, public std::istream {
public:
    igzstream() : std::istream(GZStreamBase::rdbuf()) {}

    void open(const char* fileName, std::ios_base::openmode openMode = std::ios_base::in)
    {
        GZStreamBase::open(fileName, openMode | std::ios_base::in);
    }
    using GZStreamBase::rdbuf;
};

class ogzstream : public GZStreamBase, public std::ostream {
public:
    ogzstream() : std::ostream(GZStreamBase::rdbuf()) {}

    void open(const char* fileName, std::ios_base::openmode openMode = std::ios_base::out)
    {
        GZStreamBase::open(fileName, openMode | std::ios_base::out);
    }
    using GZStreamBase::rdbuf;
};

} // namespace GZStream_ns
