// The run shared by the two pulse searches: from the first point of the page after the shown one,
// then the page of the point found.
#pragma once

#include "program/commands/Command.h"
#include "program/window/TuserInterface.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Commands_ns {

class PulseSearchCommand : public CommandPattern_ns::Command {
public:
    // The first point of the page after the one starting at firstPointOfPage. Beyond the largest
    // point number it stays at that number, which is no file's point, so the search is refused.
    static std::uint32_t StartAfterPage(std::uint32_t firstPointOfPage)
    {
        const std::uint64_t next = std::uint64_t{firstPointOfPage} + PagedBarChart::pointsPerPage;
        return static_cast<std::uint32_t>(std::min<std::uint64_t>(next, std::numeric_limits<std::uint32_t>::max()));
    }

protected:
    ~PulseSearchCommand() = default;

    // search(start, found) answers the library's result text; a failure leaves the page as it is.
    template <typename Search>
    static void SearchFromNextPage(Search&& search)
    {
        std::uint32_t found = 0;
        ExecuteLibraryCall([&] { return search(StartAfterPage(userInterface->GetFirstPointOfPage()), found); },
                           [&] { userInterface->ShowPulsesPageOfPoint(found); });
    }
};

} // namespace Commands_ns
