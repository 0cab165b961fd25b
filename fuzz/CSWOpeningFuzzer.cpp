// Opens the bytes as a CSW file through the opening export.
#include "FuzzWorkspace.h"

#include "fake_program/FakeProgram.h"
#include "velmarra/exports.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FakeProgram_ns::Reset();
    const auto path = Fuzz_ns::WriteInput("input.csw", data, size);
    FileInformationProxy::ProcessFileOpening(path.u16string().c_str());
    return 0;
}
