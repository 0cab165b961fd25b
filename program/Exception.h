// The program's own error: its text is shown as it stands.
#pragma once

#include <stdexcept>

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shown for an error that is neither the program's own nor of the standard library's family.
inline constexpr const char* unknownErrorMessage = "Unexpected error of unknown kind";
