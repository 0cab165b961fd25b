#pragma once

#include <exception>
#include <functional>
#include <string>

namespace TestSupport_ns {

// The message of the exception the action throws; "" when it throws none.
template <typename Exception = std::exception>
std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& error) {
        return error.what();
    }
    return "";
}

} // namespace TestSupport_ns
