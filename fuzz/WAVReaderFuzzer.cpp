// Opens the bytes with the WAV reader and reads every sample to the end of the file.
#include "FuzzWorkspace.h"

#include "sound_devices/WAVSound.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto path = Fuzz_ns::WriteInput("input.wav", data, size);
    SoundDevicesConcrete_ns::WAVSound<SoundDevicesConcrete_ns::RemoveSlack> reader;
    try {
        reader.OpenFile(path.u16string());
        while (!reader.IsAtEndOfSamples() && !reader.IsAtEnd()) {
            reader.ReadNextSample();
        }
        reader.Close();
    } catch (const std::exception&) {
        // A refused file is a result, not a fault.
    }
    return 0;
}
