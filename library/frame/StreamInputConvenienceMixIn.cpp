/*
 * Throws a runtime error carrying the shared file-reading message.
 */
#include "frame/StreamInputConvenienceMixIn.h"

#include <stdexcept>

namespace StreamConvenience_ns {

void ThrowFileReadingError()
{
    throw std::runtime_error(fileReadingErrorMessage);
}

} // namespace StreamConvenience_ns
