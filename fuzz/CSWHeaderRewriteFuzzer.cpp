// Reads the bytes as the encoder's output, as the CSW creation does, and writes the final file
// with the corrected count and the creator's signature when the reading succeeds.
#include "FuzzWorkspace.h"

#include "output_files/CSWFileCreation.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using OutputFileCreation_ns::CSWFileCreation;
    static const CSWFileCreation creation({u"recording.wav", {500, 3000}, false, u"fuzz signature"}, "csw.exe");
    const auto encoderFile = Fuzz_ns::WriteInput("encoder.csw", data, size);
    try {
        CSWFileCreation::GetPulseCountCorrection(encoderFile);
        creation.WriteFinalCSWFile(encoderFile, encoderFile.parent_path() / "final.csw");
    } catch (const std::exception&) {
        // A refused file is a result, not a fault.
    }
    return 0;
}
