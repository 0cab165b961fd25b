// Stands in for mremap with the rule of the kernels before 6.17, which most systems run: the range
// that it resizes or moves must lie inside one mapping, else it fails with EFAULT, after unmapping
// a fixed destination as those kernels did; shrinking in place is allowed across mappings, as
// there. It can also refuse every growth and move, as a kernel without room for them does. Where
// it refuses a fixed destination, it maps a mapping of its own there, as another thread may do
// between the refusal and the caller's next step.
// OlderKernelRemapping.cpp replaces mremap: link it only into an executable of its own.
#pragma once

#include <cstddef>

namespace TestSupport_ns {

// From now on, mremap refuses every growth and move with ENOMEM, or follows the older rule again.
void RefuseRemapping(bool refuse);
// The calls that mremap has refused so far, for either reason, among those that let it move the
// range (not a growth in place only).
std::size_t RefusedMoves();

// The mappings put where a refused fixed destination was; whether each is still mapped and holds
// its bytes; and giving back those that do (what lies where another one was is not its own).
std::size_t Occupants();
bool OccupantsKeepTheirBytes();
void ReleaseOccupants();

} // namespace TestSupport_ns
