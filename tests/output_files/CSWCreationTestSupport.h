// Recordings, the test encoder's settings and record, and checks of a folder for the tests of
// the CSW file creation.
#pragma once

#include "output_files/CSWFileCreation.h"
#include "sound_devices/WavTestSupport.h"
#include "support/AnswerInChild.h"
#include "support/PulseFileBuilders.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace CSWCreationTestSupport_ns {

using TestSupport_ns::AnswerInChild;
using TestSupport_ns::Bytes;
using TestSupport_ns::Pulses;
using namespace std::chrono_literals;

inline const std::filesystem::path testEncoder = TEST_ENCODER;

inline constexpr std::uint8_t highLevel = 0xC0;
inline constexpr std::uint8_t lowLevel = 0x40;

// A square wave: each pulse a run of samples on one side of the middle, the first one high.
inline Bytes SquareWave(const Pulses& pulses)
{
    Bytes samples;
    bool high = true;
    for (const auto pulse : pulses) {
        samples.insert(samples.end(), pulse, high ? highLevel : lowLevel);
        high = !high;
    }
    return samples;
}

// Sample bytes of signed sample values.
inline Bytes SampleBytes(const std::vector<int>& values)
{
    Bytes bytes;
    for (const int value : values) {
        bytes.push_back(static_cast<std::uint8_t>(value + 128));
    }
    return bytes;
}

inline OutputFileCreation_ns::CSWFileCreationConfiguration Configuration(const std::filesystem::path& wav,
                                                                         bool removePhaseShift = false,
                                                                         std::u16string signature = u"Tester")
{
    return {wav.u16string(), {600, 4000}, removePhaseShift, std::move(signature)};
}

// Runs one conversion with the test encoder.
inline std::string Convert(const OutputFileCreation_ns::CSWFileCreationConfiguration& configuration,
                           std::chrono::milliseconds deadline = 20000ms,
                           const std::filesystem::path& encoder = testEncoder)
{
    OutputFileCreation_ns::CSWFileCreation creation(configuration, encoder, deadline);
    return creation.Create();
}

// Sets one of the test encoder's environment variables while it lives.
class EncoderSetting {
public:
    EncoderSetting(const std::string& name, const std::string& value)
        : variable("VELMARRA_TEST_ENCODER_" + name), setting(variable.c_str(), value)
    {
    }

private:
    const std::string variable;
    const TestSupport_ns::ScopedEnvironmentVariable setting;
};

// What the test encoder recorded: each line's first word and the rest, arguments in order.
struct EncoderRecord {
    std::vector<std::string> arguments;
    std::map<std::string, std::string> values;
    bool found = false;
};

inline EncoderRecord ReadEncoderRecord(const std::filesystem::path& path)
{
    EncoderRecord record;
    std::ifstream file(path);
    record.found = file.is_open();
    std::string line;
    while (std::getline(file, line)) {
        const auto blank = line.find(' ');
        const std::string key = line.substr(0, blank);
        const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
        if (key == "argument") {
            record.arguments.push_back(value);
        } else {
            record.values[key] = value;
        }
    }
    return record;
}

// Every entry under a folder with its size (0 for folders), to show that a run left it as it was.
inline std::map<std::string, std::uintmax_t> FolderContents(const std::filesystem::path& folder)
{
    std::map<std::string, std::uintmax_t> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto name = entry.path().lexically_relative(folder).string();
        contents[name] = entry.is_regular_file() ? entry.file_size() : 0;
    }
    return contents;
}

} // namespace CSWCreationTestSupport_ns
