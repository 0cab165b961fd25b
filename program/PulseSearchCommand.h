// The run shared by the two pulse searches: from the first point of the page after the shown one,
// then the page of the point found.
#pragma once

#include "program/Command.h"
#include "program/TuserInterface.h"

#include <cstdint>
#include <string>

namespace Commands_ns {

class PulseSearchCommand : public CommandPattern_ns::Command {
protected:
    ~PulseSearchCommand() = default;

    // search(start, found) answers the library's result text, copied at once; a failure leaves the
    // page as it is.
    template <typename Search>
    static void SearchFromNextPage(Search&& search)
    {
        userInterface->setEnabled(false);
        std::uint32_t found = 0;
        RunGuarded([&] {
            const auto start =
                static_cast<std::uint32_t>(userInterface->GetFirstPointOfPage() + PagedBarChart::pointsPerPage);
            const std::string result = search(start, found);
            if (!result.empty()) {
                throw Exception(result);
            }
        });
        userInterface->ShowPulsesPageOfPoint(found);
        userInterface->setEnabled(true);
    }
};

} // namespace Commands_ns
