// The output side of a held stream. Typed writes go through StreamReferenceConvenience.
#pragma once

#include "frame/StreamEssentialsMixIn.h"

#include <stdexcept>

namespace StreamConvenience_ns {

inline constexpr const char* fileWritingErrorMessage = "File writing error";

[[noreturn]] inline void ThrowFileWritingError()
{
    throw std::runtime_error(fileWritingErrorMessage);
}

template <typename Char, typename Stream>
class StreamOutputConvenienceMixIn : public virtual StreamEssentialsMixIn<Stream> {
public:
    // Fail or bad after a write: "File writing error".
    void CheckWriteState()
    {
        if (this->GetStream().fail()) {
            ThrowFileWritingError();
        }
    }

protected:
    StreamOutputConvenienceMixIn() = default;
    ~StreamOutputConvenienceMixIn() = default;
};

} // namespace StreamConvenience_ns
