/*
 * Stores the TAP header facts and maps the machine-type and video-standard values to display names
 * through two tables. The constructor fills the tables once. Resetting clears the header facts
 * after the layers below but keeps the tables, so the names stay available for the next file.
 */
#include "sound_devices/TapFileInformationLayer.h"

namespace SoundDevicesConcrete_ns {

namespace {
std::u16string NameOf(const std::map<std::int8_t, std::u16string>& names, std::int8_t key)
{
    // find is used rather than operator[], so a missing key adds no entry and gives an empty
    // string, which lets the const getters use it.
    const auto entry = names.find(key);
    return entry != names.end() ? entry->second : std::u16string();
}
} // namespace

TapFileInformationLayer::TapFileInformationLayer()
{
    ClearHeaderFacts();
    FillNameTables();
}

void TapFileInformationLayer::ResetFileInformation()
{
    PulsesInputInterface::ResetFileInformation();
    ClearHeaderFacts();
}

std::u16string TapFileInformationLayer::GetMachineName() const
{
    return NameOf(machineNames, machineType);
}

std::u16string TapFileInformationLayer::GetVideoStandardName() const
{
    return NameOf(videoStandardNames, videoStandard);
}

void TapFileInformationLayer::ClearHeaderFacts()
{
    version = 0;
    dataLength = 0;
    machineType = 0;
    videoStandard = 0;
}

void TapFileInformationLayer::FillNameTables()
{
    // Keys 0 to 3 cover every value the header reader stores, since it caps both bytes at 3, which
    // is named Unknown.
    machineNames[0] = u"Commodore 64";
    machineNames[1] = u"Commodore VIC 20";
    machineNames[2] = u"Commodore 16 and +4";
    machineNames[3] = u"Unknown";
    videoStandardNames[0] = u"PAL";
    videoStandardNames[1] = u"NTSC";
    videoStandardNames[2] = u"NTSC2";
    videoStandardNames[3] = u"Unknown";
}

} // namespace SoundDevicesConcrete_ns
