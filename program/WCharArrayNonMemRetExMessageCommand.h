// A command whose library function takes a wide text and answers a result text.
#pragma once

#include "program/Command.h"

#include <QString>

namespace CommandPattern_ns {

class WCharArrayNonMemRetExMessageCommand : public Command {
public:
    using Function = const char* (*)(const char16_t*);

    explicit WCharArrayNonMemRetExMessageCommand(Function function) : function(function) {}

protected:
    ~WCharArrayNonMemRetExMessageCommand() = default;

    // The UTF-16 text that the library takes; valid while the string lives.
    static const char16_t* WideText(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

    Function function;
};

} // namespace CommandPattern_ns
