/*
 * Turns the buffer's null replies on opening and closing into the stream's bad flag.
 */
#include "frame/GZStream.h"

namespace GZStream_ns {

void GZStreamBase::open(const char* fileName, std::ios_base::openmode openMode)
{
    if (buffer.open(fileName, openMode) == nullptr) {
        setstate(std::ios_base::badbit);
    }
}

void GZStreamBase::close()
{
    // With no file open, closing sets nothing.
    if (buffer.is_open() && buffer.close() == nullptr) {
        setstate(std::ios_base::badbit);
    }
}

} // namespace GZStream_ns
