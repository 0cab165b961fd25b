// The root of every command: one action of the user that calls the library.
#pragma once

#include "program/Exception.h"

#include <exception>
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
    static void RunGuarded(Block&& block)
    {
        try {
            block();
        } catch (const Exception&) {
            throw;
        } catch (const std::exception& error) {
            throw Exception(error.what());
        }
    }

    // The library's result text, copied at once: the library reuses its buffer on the next call.
    static std::string CopyResult(const char* result) { return result; }
};

} // namespace CommandPattern_ns
