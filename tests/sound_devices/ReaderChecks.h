// Opening, reading and checking readers in the tests.
#pragma once

#include "sound_devices/SoundInterface.h"
#include "support/MessageOf.h"
#include "support/PulseFileBuilders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <numeric>
#include <string>

namespace TestSupport_ns {

// The shared layers of a closed reader: no file, facts and counts cleared.
inline void ExpectLayersClosedAndCleared(SoundDevices_ns::SoundInterface& reader)
{
    EXPECT_FALSE(reader.GetStream().is_open());
    EXPECT_TRUE(reader.GetStream().good());
    EXPECT_EQ(reader.GetSamplingRate(), 0);
    EXPECT_EQ(reader.GetNumberOfSamples(), 0);
    EXPECT_EQ(reader.GetDuration(), 0.0);
    EXPECT_EQ(reader.GetSamplesRead(), 0);
    EXPECT_FALSE(reader.IsAtEnd());
}

template <typename Reader>
std::string OpenMessage(Reader& reader, const std::filesystem::path& path)
{
    return MessageOf([&] { reader.OpenFile(path.u16string()); });
}

template <typename Reader>
Pulses ReadAll(Reader& reader)
{
    Pulses pulses;
    while (const auto pulse = reader.ReadNextPulse()) {
        pulses.push_back(static_cast<std::uint32_t>(pulse));
    }
    return pulses;
}

// As ReadAll, taking runs of one-byte pulses wherever the reader offers them, as the store does.
template <typename Reader>
Pulses ReadAllInRuns(Reader& reader)
{
    Pulses pulses;
    for (;;) {
        for (const auto pulse : reader.ReadOneBytePulses()) {
            pulses.push_back(pulse);
        }
        const auto pulse = reader.ReadNextPulse();
        if (pulse == 0) {
            return pulses;
        }
        pulses.push_back(static_cast<std::uint32_t>(pulse));
    }
}

inline std::int64_t Sum(const Pulses& pulses)
{
    return std::accumulate(pulses.begin(), pulses.end(), std::int64_t{0});
}

} // namespace TestSupport_ns
