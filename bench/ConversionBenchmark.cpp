// Converting a ten-minute 8-bit mono recording of smooth 1200 Hz and 2400 Hz tones at 44100 Hz
// into a CSW file, with phase-shift removal and without it: the whole creation, the encoder run
// included. Without arguments it makes the recording in a temporary folder, converts it both
// ways in turn several times and prints the minimum and the median of each and their ratio.
//
// For timing whole processes from outside:
//   conversion_benchmark --make FILE       writes the recording
//   conversion_benchmark --remove FILE N   converts it N times with phase-shift removal
//   conversion_benchmark --plain FILE N    converts it N times without
// The CSW file is written beside the recording, under its name ending in "csw".
#include "BenchProgram.h"
#include "output_files/CSWFileCreation.h"
#include "sound_devices/WAVSound.h"
#include "velmarra/exports.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t samplingRate = 44100;
constexpr std::uint32_t recordingSeconds = 600;
constexpr double amplitude = 110.0;
constexpr double lowTone = 1200.0;
constexpr double highTone = 2400.0;
constexpr int repetitions = 5;

#ifdef BENCH_ENCODER
const std::filesystem::path encoder = BENCH_ENCODER;
#else
const std::filesystem::path encoder = OutputFileCreation_ns::CSWFileCreation::DefaultEncoderPath();
#endif

// Whole cycles of sine, each at 1200 Hz or at 2400 Hz as a fixed pseudo-random bit says.
Bytes ToneSamples()
{
    const std::size_t count = static_cast<std::size_t>(samplingRate) * recordingSeconds;
    Bytes samples;
    samples.reserve(count);
    std::uint32_t state = 1200;
    double frequency = lowTone;
    double phase = 0.0;
    while (samples.size() < count) {
        samples.push_back(static_cast<std::uint8_t>(128 + std::lround(amplitude * std::sin(phase))));
        phase += 2.0 * std::numbers::pi * frequency / samplingRate;
        if (phase >= 2.0 * std::numbers::pi) {
            phase -= 2.0 * std::numbers::pi;
            state = state * 1664525u + 1013904223u;
            frequency = (state >> 16) % 2 == 0 ? lowTone : highTone;
        }
    }
    return samples;
}

// The 44-byte header and the samples, written by the library's own clone writer.
void MakeRecording(const std::filesystem::path& path)
{
    const Bytes samples = ToneSamples();
    SoundDevicesConcrete_ns::WAVSound<SoundDevicesConcrete_ns::RemoveSlack> writer;
    writer.OpenOutputFile(path.u16string());
    writer.WriteHeader(samplingRate, static_cast<std::uint32_t>(samples.size()));
    writer.WriteSampleBytes(samples.data(), samples.size());
    if (writer.CloseOutputFile()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// One whole creation; its failure message is thrown.
void Convert(const std::filesystem::path& recording, bool removePhaseShift)
{
    const OutputFileCreation_ns::CSWFileCreationConfiguration configuration{
        recording.u16string(), {600, 4000}, removePhaseShift, u"Benchmark"};
    const std::string result = OutputFileCreation_ns::CSWFileCreation(configuration, encoder).Create();
    if (!result.empty()) {
        throw std::runtime_error(result);
    }
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

double Seconds(const std::filesystem::path& recording, bool removePhaseShift)
{
    const auto start = std::chrono::steady_clock::now();
    Convert(recording, removePhaseShift);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both conversions in turn, after one of each that is not counted.
void CompareInProcess()
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("velmarra_conversion_benchmark_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto recording = folder / "tones.wav";
    try {
        MakeRecording(recording);
        Convert(recording, true);
        Convert(recording, false);
        std::vector<double> removing;
        std::vector<double> plain;
        std::vector<double> ratios;
        for (int run = 0; run < repetitions; ++run) {
            removing.push_back(Seconds(recording, true));
            plain.push_back(Seconds(recording, false));
            ratios.push_back(removing.back() / plain.back());
        }
        std::printf("%u s of tones at %u Hz, %d runs each\n", recordingSeconds, samplingRate, repetitions);
        std::printf("with phase-shift removal:    minimum %.3f s, median %.3f s\n",
                    *std::min_element(removing.begin(), removing.end()), Median(removing));
        std::printf("without phase-shift removal: minimum %.3f s, median %.3f s\n",
                    *std::min_element(plain.begin(), plain.end()), Median(plain));
        std::printf("median ratio of the pairs: %.2f\n", Median(ratios));
    } catch (...) {
        std::filesystem::remove_all(folder);
        throw;
    }
    std::filesystem::remove_all(folder);
}

// The modes for timing whole processes; -1 when the arguments name none.
int RunProcessMode(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--make" && argc == 3) {
        MakeRecording(argv[2]);
        return 0;
    }
    if ((mode == "--remove" || mode == "--plain") && argc == 4) {
        const int times = std::stoi(argv[3]);
        for (int time = 0; time < times; ++time) {
            Convert(argv[2], mode == "--remove");
        }
        return 0;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (!BenchProgram_ns::BindCallbacks()) {
        return 1;
    }
    try {
        if (argc == 1) {
            CompareInProcess();
            return 0;
        }
        if (RunProcessMode(argc, argv) < 0) {
            std::fprintf(stderr, "usage: %s [--make FILE | --remove FILE N | --plain FILE N]\n", argv[0]);
            return 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
