// The output side of a held stream. Typed writes go through StreamReferenceConvenience.
#pragma once

#include "frame/StreamEssentialsMixIn.h"

namespace StreamConvenience_ns {

template <typename Char, typename Stream>
class StreamOutputConvenienceMixIn : public virtual StreamEssentialsMixIn<Stream> {
protected:
    StreamOutputConvenienceMixIn() = default;
    ~StreamOutputConvenienceMixIn() = default;
};

} // namespace StreamConvenience_ns
