// The program's own error: its text is shown as it stands.
#pragma once

#include <QString>

#include <stdexcept>

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shown for an error that is neither the program's own nor of the standard library's family.
inline constexpr const char* unknownErrorMessage =
    "Unexpected error that is neither one of the program's own errors nor a standard library exception.";

// For a catch block: the text of the error being handled, as the program shows it when the error
// ends the program. The program's own error as it stands, one of the standard library's family
// with a full stop, anything else as the fixed message.
QString EndingErrorText();
