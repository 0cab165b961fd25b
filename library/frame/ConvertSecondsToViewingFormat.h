#pragma once

#include "frame/GlobalTypes.h"

#include <string>

namespace GlobalTypes_ns {

// A time in seconds as the window shows it: "MM : SS.sss".
class ConvertSecondsToViewingFormat : copy_protected {
public:
    explicit ConvertSecondsToViewingFormat(double seconds) : seconds(seconds) {}

    std::u16string GetText() const;

private:
    double seconds;
};

} // namespace GlobalTypes_ns
