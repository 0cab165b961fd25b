// A Spectrum-style recording synthesised from known bytes: a carrier tone, two sync pulses, one
// wave a bit (most significant bit first), and a gap; coloured through the library's colouring
// exports, and the TZX data blocks read back from a written file.
#pragma once

#include "fake_program/FakeProgram.h"
#include "output_files/TZXTestSupport.h"
#include "support/PulseListStore.h"
#include "velmarra/exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

namespace TZXTest_ns {

using Pulses = std::vector<std::int32_t>;
using Range = FileInformation_ns::FileInformationTypes::PulsesRange;

struct Wave {
    std::int32_t first;
    std::int32_t second;
};

struct RecordingShape {
    std::int32_t samplingRate = 3500000;
    Pulses carrier;
    Pulses sync;
    // The waves of a 0 and of a 1 bit, taken in turn from each list.
    std::vector<Wave> zeroWaves;
    std::vector<Wave> oneWaves;
    Bytes bytes;
    int bitsInLastByte = 8;
    Pulses gap;
};

// What a written block must carry, worked out from the recording itself.
struct Expected {
    std::uint16_t zeroBitPulse;
    std::uint16_t oneBitPulse;
    double recordedSeconds; // of the range written as the block
};

class SpectrumRecording {
public:
    explicit SpectrumRecording(const RecordingShape& shape) : shape(shape)
    {
        Append(shape.carrier);
        carrierEnd = Points();
        Append(shape.sync);
        syncEnd = Points();
        std::size_t zeroTurn = 0;
        std::size_t oneTurn = 0;
        const std::size_t bits = (shape.bytes.size() - 1) * 8 + static_cast<std::size_t>(shape.bitsInLastByte);
        for (std::size_t bit = 0; bit < bits; ++bit) {
            const bool one = (shape.bytes[bit / 8] >> (7 - bit % 8)) & 1;
            const auto& wave = one ? shape.oneWaves[oneTurn++ % shape.oneWaves.size()]
                                   : shape.zeroWaves[zeroTurn++ % shape.zeroWaves.size()];
            (one ? oneSum : zeroSum) += wave.first + wave.second;
            ++(one ? ones : zeros);
            pulses.push_back(wave.first);
            pulses.push_back(wave.second);
        }
        dataEnd = Points();
        Append(shape.gap);
    }

    // Loads the recording and colours it through the exports: by hand, and the data by the
    // Spectrum coupling.
    void LoadAndColour()
    {
        store.reset();
        FakeProgram_ns::Reset();
        FakeProgram_ns::Program().barColours.assign(pulses.size(), 0x0000FF);
        store = std::make_unique<TestSupport_ns::PulseListStore>(pulses, shape.samplingRate);
        namespace Colour = PulsesInformation_ns::PulseColourSettingProxy;
        Colour::ColourPulsesCarrierTone({0, carrierEnd});
        Colour::ColourPulsesDataStartMark({carrierEnd, syncEnd});
        ASSERT_STREQ(Colour::CouplePulsesSpectrum({syncEnd, dataEnd}), "");
        Colour::ColourPulsesGap({dataEnd, Points()});
    }

    Range Turbo() const { return {0, Points()}; }
    Range PureData() const { return {syncEnd, Points()}; }

    Expected ExpectedFor(const Range& range) const
    {
        const double k = 3500000.0 / shape.samplingRate;
        const auto bitPulse = [k](std::int64_t sum, std::int64_t count) {
            return static_cast<std::uint16_t>(std::lround(static_cast<double>(sum) / count * k / 2));
        };
        const std::int64_t recorded =
            std::accumulate(pulses.begin() + range.firstPoint, pulses.begin() + range.endPoint, std::int64_t{0});
        return {bitPulse(zeroSum, zeros), bitPulse(oneSum, ones), static_cast<double>(recorded) / shape.samplingRate};
    }

    std::uint32_t Points() const { return static_cast<std::uint32_t>(pulses.size()); }

private:
    void Append(const Pulses& more) { pulses.insert(pulses.end(), more.begin(), more.end()); }

    RecordingShape shape;
    Pulses pulses;
    std::uint32_t carrierEnd = 0;
    std::uint32_t syncEnd = 0;
    std::uint32_t dataEnd = 0;
    std::int64_t zeroSum = 0;
    std::int64_t oneSum = 0;
    std::int64_t zeros = 0;
    std::int64_t ones = 0;
    std::unique_ptr<TestSupport_ns::PulseListStore> store;
};

// Block 0x11 or 0x14 as read from a file's bytes; the fields 0x14 lacks stay 0.
struct DataBlock {
    std::uint8_t id = 0;
    std::uint16_t pilotPulse = 0;
    std::uint16_t firstSync = 0;
    std::uint16_t secondSync = 0;
    std::uint16_t zeroBitPulse = 0;
    std::uint16_t oneBitPulse = 0;
    std::uint16_t pilotPulses = 0;
    std::uint8_t usedBits = 0;
    std::uint16_t pauseMilliseconds = 0;
    Bytes data;
    std::size_t blockLength = 0; // id byte included

    // Seconds the block plays, its pause included.
    double PlayedSeconds() const
    {
        double tStates = static_cast<double>(pilotPulse) * pilotPulses + firstSync + secondSync;
        const std::size_t bits = data.empty() ? 0 : (data.size() - 1) * 8 + usedBits;
        for (std::size_t bit = 0; bit < bits; ++bit) {
            const bool one = (data[bit / 8] >> (7 - bit % 8)) & 1;
            tStates += 2.0 * (one ? oneBitPulse : zeroBitPulse);
        }
        return tStates / 3500000.0 + pauseMilliseconds / 1000.0;
    }
};

// The data block at offset in the bytes; nullopt when there is none whole.
inline std::optional<DataBlock> ReadDataBlock(const Bytes& bytes, std::size_t offset)
{
    std::size_t at = offset;
    const auto u8 = [&]() -> std::uint32_t { return bytes.at(at++); };
    const auto u16 = [&] { return static_cast<std::uint16_t>(u8() | u8() << 8); };
    DataBlock block;
    block.id = static_cast<std::uint8_t>(u8());
    if (block.id == 0x11) {
        block.pilotPulse = u16();
        block.firstSync = u16();
        block.secondSync = u16();
    } else if (block.id != 0x14) {
        return std::nullopt;
    }
    block.zeroBitPulse = u16();
    block.oneBitPulse = u16();
    if (block.id == 0x11) {
        block.pilotPulses = u16();
    }
    block.usedBits = static_cast<std::uint8_t>(u8());
    block.pauseMilliseconds = u16();
    const std::uint32_t length = u8() | u8() << 8 | u8() << 16;
    if (bytes.size() - at < length) {
        return std::nullopt;
    }
    block.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
    block.blockLength = at + length - offset;
    return block;
}

} // namespace TZXTest_ns
