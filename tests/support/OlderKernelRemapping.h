// Stands in for mremap with the rule of the kernels before 6.17, which most systems run: the range
// that it resizes or moves must lie inside one mapping, else it fails with EFAULT, after unmapping
// a fixed destination as those kernels did; shrinking in place is allowed across mappings, as
// there. It can also refuse every growth and move, as a kernel without room for them does.
// OlderKernelRemapping.cpp replaces mremap: link it only into an executable of its own.
#pragma once

#include <cstddef>

namespace TestSupport_ns {

// From now on, mremap refuses every growth and move with ENOMEM, or follows the older rule again.
void RefuseRemapping(bool refuse);
// The calls that mremap has refused so far, for either reason.
std::size_t RefusedRemaps();

} // namespace TestSupport_ns
