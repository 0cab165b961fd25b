// Opens the bytes as an existing TZX file to append to (which walks every block), then closes it.
#include "FuzzWorkspace.h"

#include "velmarra/exports.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto path = Fuzz_ns::WriteInput("input.tzx", data, size);
    OutputFileCreation_ns::TZXFileCreationProxy::ProcessFileOpening(path.string().c_str());
    OutputFileCreation_ns::TZXFileCreationProxy::CloseFile();
    return 0;
}
