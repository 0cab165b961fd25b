// The root of every command: one action of the user that calls the library.
#pragma once

#include "program/Exception.h"

#include <QString>

#include <exception>
#include <functional>
#include <string>

namespace CommandPattern_ns {

class Command {
public:
    virtual void Execute() = 0;

protected:
    ~Command() = default;

    // Runs the guarded part of a command: an error of the standard library's family leaves it
    // as the program's own error with the same text.
    template <typename Block>
    static void RunConvertingStandardErrors(Block&& block)
    {
        try {
            block();
        } catch (const Exception&) {
            throw;
        } catch (const std::exception& error) {
            throw Exception(error.what());
        }
    }

    // The body of a command whose library call answers a result text: the main window disabled,
    // the call made inside the guard and a failure raised with the library's text; after a
    // success, showResult (when given) and the window enabled again.
    static void ExecuteLibraryCall(const std::function<const char*()>& call,
                                   const std::function<void()>& showResult = {});

    // The UTF-16 text that the library takes; valid while the string lives.
    static const char16_t* WideText(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

    // A result text that is not empty is a failure, raised with that text. Copied at once: the
    // library reuses its result buffer on its next call.
    static void RaiseIfFailed(const char* result)
    {
        if (const std::string text = result; !text.empty()) {
            throw Exception(text);
        }
    }
};

} // namespace CommandPattern_ns
