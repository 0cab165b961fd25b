#include "sound_devices/TAPSoundReadingLayer.h"

#include "frame/GlobalTypes.h"

#include <cstdint>
#include <stdexcept>

namespace SoundDevicesConcrete_ns {

namespace {
constexpr const char* misformedMessage = "TAP file is misformed";

// Version 0 has a fixed length for a zero byte; versions 1 and 2 follow it with a 24-bit length.
constexpr SoundDevices_ns::PulsesInputInterfaceTypes::PulseLength version0ZeroBytePulse = 3000;
constexpr std::int32_t shortUnit = 4;
constexpr std::int32_t version2Unit = 8;
// A 24-bit length below this cannot make two pulses.
constexpr std::uint32_t shortestLongValue = 2;
} // namespace

TAPSoundReadingLayer::~TAPSoundReadingLayer() = default;

void TAPSoundReadingLayer::ResetReading()
{
    TapFileInitialisationLayer::ResetReading();
    pendingPulse = 0;
}

TAPSoundReadingLayer::PulseLength TAPSoundReadingLayer::ReadRawPulse()
{
    if (pendingPulse != 0) {
        const PulseLength pulse = pendingPulse;
        pendingPulse = 0;
        return pulse;
    }
    const auto byte = static_cast<std::uint8_t>(GetStream().get());
    CheckStreamState();
    if (IsAtEnd()) {
        return 0;
    }
    const auto version = static_cast<std::uint8_t>(GetVersion());
    if (version == 0) {
        pendingPulse = byte == 0 ? version0ZeroBytePulse : shortUnit * byte;
        return pendingPulse;
    }
    if (byte == 0) {
        return ReadLongValue();
    }
    if (version == 1) {
        pendingPulse = shortUnit * byte;
        return pendingPulse;
    }
    return version2Unit * byte;
}

// Two pulses of half the 24-bit value each; an odd value gives the second the extra cycle.
TAPSoundReadingLayer::PulseLength TAPSoundReadingLayer::ReadLongValue()
{
    std::uint32_t value = 0;
    ReadUInt24LE(value);
    CheckStreamState();
    if (IsAtEnd() || value < shortestLongValue) {
        throw std::runtime_error(misformedMessage);
    }
    const auto length = static_cast<PulseLength>(value);
    if (GlobalTypes_ns::IsOdd(length)) {
        pendingPulse = (length + 1) / 2;
        return (length - 1) / 2;
    }
    pendingPulse = length / 2;
    return length / 2;
}

} // namespace SoundDevicesConcrete_ns
