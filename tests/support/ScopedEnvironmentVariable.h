// Sets an environment variable, or removes it, for the life of the object.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace TestSupport_ns {

class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char* name, const std::optional<std::string>& value) : name(name)
    {
        // The old value is copied at once because the setenv or unsetenv below may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) {
            previous = old;
        }
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironmentVariable()
    {
        // Restores the saved value, or removes a variable that did not exist before, whatever was
        // done to it in between.
        if (previous) {
            setenv(name, previous->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    // Only the pointer is kept, so the name string must outlive the object.
    const char* name;
    std::optional<std::string> previous;
};

} // namespace TestSupport_ns
