/*
 * Moves bytes between a fixed array and a zlib gzip file. Output collects in the array and goes to
 * gzwrite when the array fills or on sync. Input is refilled by gzread once the get area is used
 * up. Close flushes, closes and resets the pointers and flags, so the buffer can be opened again.
 */
#include "frame/GZStreamBuf.h"

namespace GZStream_ns {

GZStreamBuf::~GZStreamBuf()
{
    close();
}

GZStreamBuf* GZStreamBuf::open(const char* fileName, std::ios_base::openmode openMode)
{
    if (opened) {
        return nullptr;
    }
    file = gzopen(fileName, (openMode & std::ios_base::in) ? "rb" : "wb");
    if (file == nullptr) {
        return nullptr;
    }
    setp(buffer.data(), buffer.data() + buffer.size());
    // An empty get area makes the first read call underflow.
    setg(nullptr, nullptr, nullptr);
    mode = openMode;
    opened = true;
    return this;
}

GZStreamBuf* GZStreamBuf::close()
{
    if (!opened) {
        return nullptr;
    }
    // Pending output must reach zlib before gzclose.
    sync();
    const int closed = gzclose(file);
    setg(nullptr, nullptr, nullptr);
    setp(nullptr, nullptr);
    file = nullptr;
    buffer.fill(0);
    opened = false;
    mode = {};
    return closed == Z_OK ? this : nullptr;
}

bool GZStreamBuf::WritePending()
{
    const auto pending = static_cast<unsigned>(pptr() - pbase());
    if (gzwrite(file, pbase(), pending) != static_cast<int>(pending)) {
        return false;
    }
    // Moves the put pointer back to the start, leaving the whole array free again.
    setp(pbase(), epptr());
    return true;
}

GZStreamBuf::int_type GZStreamBuf::overflow(int_type c)
{
    // No put area, or a failed write, reports end of file, which the stream takes as a failure.
    if (pbase() == nullptr || !WritePending()) {
        return traits_type::eof();
    }
    // After the flush there is room for the character that did not fit; an eof argument only
    // flushes.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

GZStreamBuf::int_type GZStreamBuf::underflow()
{
    // Unread bytes remain, so the next one is returned without reading more.
    if (gptr() != nullptr && gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    if (!opened) {
        return traits_type::eof();
    }
    const int count = gzread(file, buffer.data(), static_cast<unsigned>(buffer.size()));
    // End of file and a read error both end input.
    if (count <= 0) {
        return traits_type::eof();
    }
    setg(buffer.data(), buffer.data(), buffer.data() + count);
    return traits_type::to_int_type(*gptr());
}

int GZStreamBuf::sync()
{
    // Nothing pending counts as success.
    if (pbase() == nullptr || pptr() == pbase()) {
        return 0;
    }
    return WritePending() ? 0 : -1;
}

} // namespace GZStream_ns
