// The run shared by the two pulse searches: from the first point of the page after the shown one,
// then the page of the point found.
#pragma once

#include "program/Command.h"
#include "program/TuserInterface.h"

#include <cstdint>

namespace Commands_ns {

class PulseSearchCommand : public CommandPattern_ns::Command {
protected:
    ~PulseSearchCommand() = default;

    // search(start, found) answers the library's result text; a failure leaves the page as it is.
    template <typename Search>
    static void SearchFromNextPage(Search&& search)
    {
        userInterface->setEnabled(false);
        std::uint32_t found = 0;
        RunGuarded([&] {
            const auto start =
                static_cast<std::uint32_t>(userInterface->GetFirstPointOfPage() + PagedBarChart::pointsPerPage);
            RaiseIfFailed(search(start, found));
        });
        userInterface->ShowPulsesPageOfPoint(found);
        userInterface->setEnabled(true);
    }
};

} // namespace Commands_ns
