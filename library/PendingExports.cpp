// Stand-ins for the exports whose services are still being written: each does nothing and
// answers success, so that the program can bind every export. Delete this file once the real
// decoder, TZX and CSW-creation exports are in the library.
#include "velmarra/exports.h"

namespace {

const char* NothingDone()
{
    return "";
}

} // namespace

namespace PulsesInformation_ns::PulseColourSettingProxy {

const char* CouplePulsesZX81(FileInformationTypes::PulsesRange) { return NothingDone(); }
const char* CouplePulsesCommodore(FileInformationTypes::PulsesRange) { return NothingDone(); }
const char* CouplePulsesKCS(FileInformationTypes::PulsesRange) { return NothingDone(); }
const char* CouplePulsesBBC1200(FileInformationTypes::PulsesRange) { return NothingDone(); }
const char* CouplePulsesAtom300(FileInformationTypes::PulsesRange) { return NothingDone(); }
const char* CouplePulsesAtom1200(FileInformationTypes::PulsesRange) { return NothingDone(); }
const char* CouplePulsesMSX(FileInformationTypes::PulsesRange) { return NothingDone(); }
const char* CouplePulsesDragon(FileInformationTypes::PulsesRange) { return NothingDone(); }

} // namespace PulsesInformation_ns::PulseColourSettingProxy

namespace OutputFileCreation_ns::TZXFileCreationProxy {

const char* ProcessFileOpening(const char*) { return NothingDone(); }
const char* CloseFile() { return NothingDone(); }
const char* WriteGap(FileInformationTypes::PulsesRange) { return NothingDone(); }
const char* WritePureTone(FileInformationTypes::PulsesRange) { return NothingDone(); }
const char* WriteSequenceOfPulses(FileInformationTypes::PulsesRange) { return NothingDone(); }
const char* WritePureData(FileInformationTypes::PulsesRange) { return NothingDone(); }
const char* WriteBlock11(FileInformationTypes::PulsesRange) { return NothingDone(); }
const char* WriteTextDescription(const char*) { return NothingDone(); }
const char* WriteStopTheTape() { return NothingDone(); }
const char* WriteStop48K() { return NothingDone(); }
const char* WriteHighSignalLevel() { return NothingDone(); }
const char* WriteLowSignalLevel() { return NothingDone(); }

} // namespace OutputFileCreation_ns::TZXFileCreationProxy

namespace OutputFileCreation_ns::CSWFileCreationProxy {

const char* Create(const char16_t*, std::int16_t, std::int16_t, bool, const char16_t*) { return NothingDone(); }

} // namespace OutputFileCreation_ns::CSWFileCreationProxy
