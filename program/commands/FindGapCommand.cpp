/*
 * Hands the shared next-page search a lambda that passes start and found straight to the
 * gap-colour library function.
 */
#include "program/commands/FindGapCommand.h"

namespace Commands_ns {

void FindGapCommand::Execute()
{
    SearchFromNextPage(
        [this](std::uint32_t start, std::uint32_t& found) { return function(start, found); });
}

} // namespace Commands_ns
