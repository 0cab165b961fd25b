// Reading pulses: every pulse is checked against the length limit and counted within the
// pulse-count limit; rewinding puts the input back at the first pulse.
#pragma once

#include "sound_devices/PulsesInputFileInformationLayer.h"

#include <cstdint>
#include <span>

namespace SoundDevices_ns {

// The start of the message of a pulse count that differs from the declared one.
inline constexpr const char* incorrectNumberOfPulsesMessage = "Incorrect number of pulses by ";

class PulsesInputReadingLayer : public PulsesInputFileInformationLayer {
public:
    void ResetReading() override;

    // Seeks to the first pulse, then lets the reader restart its decoding.
    void RewindToData() override;

    // The next pulse of the file, or 0 when the pulse data is exhausted.
    virtual PulseLength ReadRawPulse() = 0;

    // Called after every rewind to the first pulse.
    virtual void AfterRewind() {}

    // The next pulses while each is one byte long, read, checked and counted as that many
    // ReadNextPulse calls would; their lengths stay valid until the next read. Empty when the
    // next pulse is to come from ReadNextPulse.
    virtual std::span<const std::uint8_t> ReadOneBytePulses() { return {}; }

    // The next pulse, checked and counted; 0 once the pulses are exhausted.
    PulseLength ReadNextPulse()
    {
        if (IsAtEnd()) {
            return 0;
        }
        const PulseLength pulse = ReadRawPulse();
        if (pulse == 0) {
            return 0;
        }
        if (static_cast<std::uint32_t>(pulse) > maximumPulseLength) {
            ThrowPulseTooLong();
        }
        AddSamplesRead(pulse);
        CountPulse();
        return pulse;
    }

    void CountPulse()
    {
        if (pulsesCounted == maximumNumberOfPulses) {
            ThrowTooManyPulses();
        }
        ++pulsesCounted;
    }

    // Counts several pulses at once, as that many CountPulse calls would.
    void CountPulses(std::int32_t count)
    {
        if (count > maximumNumberOfPulses - pulsesCounted) {
            pulsesCounted = maximumNumberOfPulses;
            ThrowTooManyPulses();
        }
        pulsesCounted += count;
    }

    std::int32_t GetPulsesCounted() const { return pulsesCounted; }

    // Throws "Incorrect number of pulses by " and the difference (counted minus declared) when
    // the pulses counted differ from the number of pulses.
    void CheckNumberOfPulses() const;
    // The same check for a count of pulses made elsewhere: the difference is counted minus
    // expected.
    static void CheckPulseCount(std::int64_t counted, std::int64_t expected);

protected:
    PulsesInputReadingLayer() = default;
    ~PulsesInputReadingLayer() override = default;

private:
    [[noreturn]] static void ThrowPulseTooLong();
    [[noreturn]] static void ThrowTooManyPulses();

    std::int32_t pulsesCounted = 0;
};

} // namespace SoundDevices_ns
