// Opening a 20-million-pulse Z-RLE CSW file through the exported opening function, against the
// floor of one pass: zlib's uncompress of the same data and a plain RLE decode into an int32
// array. Prints the minimum of several runs of each, their ratio, and the allocations and time
// of single openings. The C allocator is replaced here (operator new uses it as well) to count
// the allocations.
#include "BenchProgram.h"
#include "PulsePattern.h"
#include "platform/DynamicLinking.h"
#include "support/CountedAllocations.h"
#include "velmarra/exports.h"

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t benchmarkPulses = 20000000;
constexpr std::size_t smallPulses = 2000000;
constexpr int repetitions = 7;

void AppendUInt32LE(Bytes& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

Bytes Compressed(const Bytes& data)
{
    uLongf length = compressBound(static_cast<uLong>(data.size()));
    Bytes compressed(length);
    if (compress2(compressed.data(), &length, data.data(), static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK) {
        throw std::runtime_error("compress2 failed");
    }
    compressed.resize(length);
    return compressed;
}

// A CSW version 2 file with Z-RLE pulse data.
Bytes CSWFile(std::uint32_t pulses, const Bytes& compressed)
{
    const std::string signature = "Compressed Square Wave";
    Bytes bytes(signature.begin(), signature.end());
    bytes.push_back(0x1A);
    bytes.push_back(2); // major version
    bytes.push_back(0); // minor version
    AppendUInt32LE(bytes, BenchPattern_ns::samplingRate);
    AppendUInt32LE(bytes, pulses);
    bytes.push_back(2); // Z-RLE
    bytes.push_back(0); // flags
    bytes.push_back(0); // no header extension
    const std::string application = "Bench";
    bytes.insert(bytes.end(), application.begin(), application.end());
    bytes.resize(bytes.size() + 16 - application.size(), 0);
    bytes.insert(bytes.end(), compressed.begin(), compressed.end());
    return bytes;
}

// One generated file: its RLE bytes, their zlib stream and the file on disk.
struct PulseFile {
    std::size_t pulses = 0;
    Bytes rle;
    Bytes compressed;
    std::filesystem::path path;
};

std::filesystem::path Directory()
{
    static const auto directory = [] {
        const auto path =
            std::filesystem::temp_directory_path() / ("velmarra_opening_benchmark_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return directory;
}

PulseFile MakeFile(std::size_t pulses, const std::string& name)
{
    PulseFile file;
    file.pulses = pulses;
    file.rle = BenchPattern_ns::RLEBytes(BenchPattern_ns::SpectrumLikePulses(pulses));
    file.compressed = Compressed(file.rle);
    file.path = Directory() / name;
    const Bytes bytes = CSWFile(static_cast<std::uint32_t>(pulses), file.compressed);
    std::ofstream out(file.path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + file.path.string());
    }
    return file;
}

const PulseFile& LargeFile()
{
    static const PulseFile file = MakeFile(benchmarkPulses, "large.csw");
    return file;
}

struct OpeningCost {
    std::size_t allocations = 0;
    double milliseconds = 0.0;
};

// Opens the file through the export with an emptied chart.
OpeningCost OpenFile(const PulseFile& file, bool chartKeepsItsRoom)
{
    auto& chart = BenchProgram_ns::PulseChart();
    if (chartKeepsItsRoom) {
        chart.values.clear();
        chart.colours.clear();
    } else {
        chart = BenchProgram_ns::Chart();
    }
    const std::u16string name = file.path.u16string();
    TestSupport_ns::StartCountingAllocations();
    const auto start = std::chrono::steady_clock::now();
    const std::string result = FileInformationProxy::ProcessFileOpening(name.c_str());
    const auto end = std::chrono::steady_clock::now();
    const std::size_t allocations = TestSupport_ns::StopCountingAllocations();
    if (!result.empty() || chart.values.size() != file.pulses) {
        throw std::runtime_error("opening failed: " + result);
    }
    return {allocations, std::chrono::duration<double, std::milli>(end - start).count()};
}

// The chart is emptied before each opening and keeps its room, as a chart that has shown a
// file before.
void Opening(benchmark::State& state)
{
    const PulseFile& file = LargeFile();
    std::size_t allocated = 0;
    for (auto _ : state) {
        allocated = OpenFile(file, true).allocations;
    }
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["pulses"] = static_cast<double>(file.pulses);
}

// One pass: inflate everything at once, then decode the RLE bytes.
void Floor(benchmark::State& state)
{
    const PulseFile& file = LargeFile();
    Bytes inflated(file.rle.size());
    std::vector<std::int32_t> pulses(file.pulses);
    for (auto _ : state) {
        uLongf length = static_cast<uLongf>(inflated.size());
        if (uncompress(inflated.data(), &length, file.compressed.data(), static_cast<uLong>(file.compressed.size()))
            != Z_OK) {
            state.SkipWithError("uncompress failed");
            break;
        }
        std::size_t count = 0;
        for (std::size_t index = 0; index < length;) {
            const std::uint8_t byte = inflated[index++];
            if (byte != 0) {
                pulses[count++] = byte;
                continue;
            }
            std::uint32_t value = 0;
            std::memcpy(&value, &inflated[index], 4);
            index += 4;
            pulses[count++] = static_cast<std::int32_t>(value);
        }
        benchmark::DoNotOptimize(pulses.data());
        benchmark::DoNotOptimize(count);
    }
}

double Minimum(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

BENCHMARK(Opening)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(repetitions)
    ->ComputeStatistics("min", Minimum)
    ->UseRealTime();
BENCHMARK(Floor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(repetitions)
    ->ComputeStatistics("min", Minimum)
    ->UseRealTime();

// Shows the runs as usual and keeps the minimum real time of each benchmark.
class MinimumKeeper : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
                minima[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> minima;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const std::string bound = SetExeHandle(Platform_ns::OwnModule());
    if (!bound.empty()) {
        std::fprintf(stderr, "%s\n", bound.c_str());
        return 1;
    }
    int status = 0;
    try {
        const PulseFile& large = LargeFile();
        std::printf("file: %zu pulses, %zu RLE bytes, %zu compressed bytes\n", large.pulses, large.rle.size(),
                    large.compressed.size());

        MinimumKeeper reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        if (reporter.minima.count("Opening") != 0 && reporter.minima.count("Floor") != 0) {
            const double opening = reporter.minima["Opening"];
            const double floor = reporter.minima["Floor"];
            std::printf("\nminimum of %d runs: opening %.1f ms, floor %.1f ms, ratio %.2f\n", repetitions, opening,
                        floor, opening / floor);
        }

        // One opening of each of two files, with the chart's vectors growing from empty, and
        // again with them keeping their room. The names have the same length, so that they
        // cost the same.
        const PulseFile small = MakeFile(smallPulses, "small.csw");
        std::printf("\none opening          allocations              milliseconds\n");
        std::printf("                  from empty  keeping room  from empty  keeping room\n");
        for (const PulseFile* file : {&small, &large}) {
            const OpeningCost fromEmpty = OpenFile(*file, false);
            const OpeningCost keepingRoom = OpenFile(*file, true);
            std::printf("%9zu pulses %11zu %13zu %11.1f %13.1f\n", file->pulses, fromEmpty.allocations,
                        keepingRoom.allocations, fromEmpty.milliseconds, keepingRoom.milliseconds);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        status = 1;
    }
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(Directory(), ignored);
    return status;
}
