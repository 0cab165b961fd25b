#pragma once

#include "pulses_information/AcornCassettes.h"
#include "pulses_information/DecodedColourRuns.h"
#include "pulses_information/PulseColourSetting.h"

#include <cstddef>
#include <cstdint>

namespace PulsesInformation_ns::SpecificComputers_ns {

class AcornCassettesImplementation final : public AcornCassettes {
public:
    std::string CouplePulses(PulseIterator first, PulseIterator last, const AcornCassettesSettings& settings) override;

private:
    using WaveIterator = FileInformation_ns::WaveFromPulseConstIterator;

    // Each step returns last when too few waves are left for it.
    WaveIterator ReadStartBit(WaveIterator position, WaveIterator last);
    WaveIterator ReadDataBits(WaveIterator position, WaveIterator last);
    WaveIterator ReadStopBits(WaveIterator position, WaveIterator last);
    // A start bit or the stop bits: waves that all pass the test, as one run of the colour;
    // raises its failure otherwise.
    using Raiser = void (PulseColourSetting::*)() const;
    WaveIterator ReadFramingBits(WaveIterator position, WaveIterator last, std::ptrdiff_t waves,
                                 bool (*isExpected)(std::int32_t), TColor colour, Raiser raise);

    // Waves of a bit unit.
    std::ptrdiff_t UnitWaves() const { return currentSettings.fourWavesPerBit != 0 ? 4 : 1; }

    DecodedColourRuns colourRuns;
    AcornCassettesSettings currentSettings{0, 0, 0, 0};
};

} // namespace PulsesInformation_ns::SpecificComputers_ns
