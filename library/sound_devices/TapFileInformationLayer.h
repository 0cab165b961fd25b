// The header facts of a Commodore raw TAP file, the display names of its machine type and video
// standard, and the machines' clock rates.
#pragma once

#include "sound_devices/PulsesInputInterface.h"

#include <cstdint>
#include <map>
#include <string>

namespace SoundDevicesConcrete_ns {

// Clock rates in Hz by machine type (row) and video standard (column); an unknown video
// standard has no rate.
inline constexpr std::int32_t TapClockRates[4][4] = {
    {985248, 1022727, 1022727, 0}, // Commodore 64
    {1108405, 1022727, 1022727, 0}, // Commodore VIC 20
    {886724, 894886, 894886, 0}, // Commodore 16 and +4
    {985248, 1022727, 1022727, 0}, // Unknown, timed as a Commodore 64
};

class TapFileInformationLayer : public SoundDevices_ns::PulsesInputInterface {
public:
    void ResetFileInformation() override;

    std::int8_t GetVersion() const { return version; }
    void SetVersion(std::int8_t value) { version = value; }
    std::int64_t GetDataLength() const { return dataLength; }
    void SetDataLength(std::int64_t length) { dataLength = length; }
    std::int8_t GetMachineType() const { return machineType; }
    void SetMachineType(std::int8_t type) { machineType = type; }
    std::int8_t GetVideoStandard() const { return videoStandard; }
    void SetVideoStandard(std::int8_t standard) { videoStandard = standard; }

    // The names of the stored machine type and video standard; empty for a value without one.
    std::u16string GetMachineName() const;
    std::u16string GetVideoStandardName() const;

    void ClearHeaderFacts();

protected:
    TapFileInformationLayer();
    ~TapFileInformationLayer() override = default;

private:
    void FillNameTables();

    std::int8_t version = 0;
    std::int64_t dataLength = 0;
    std::int8_t machineType = 0;
    std::int8_t videoStandard = 0;
    std::map<std::int8_t, std::u16string> machineNames;
    std::map<std::int8_t, std::u16string> videoStandardNames;
};

} // namespace SoundDevicesConcrete_ns
