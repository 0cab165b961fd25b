// Opening a 20-million-pulse Z-RLE CSW file through the exported opening function, against the
// floor of one plain pass: read the file, inflate it with zlib at once, decode the RLE into an
// int32 array and take one pass over the pulses. Prints the minimum and the median of several
// runs of each and their ratios, the allocations and time of single openings, and the most
// bytes the library holds at once while it opens the file the first time. The C allocator is
// replaced here (operator new uses it as well) to count the allocations and the bytes.
//
// For timing whole processes from outside:
//   opening_benchmark --make FILE      writes the benchmark's file
//   opening_benchmark --open FILE N    opens it N times, the chart keeping its room
//   opening_benchmark --floor FILE N   takes the floor's pass over it N times
#include "BenchProgram.h"
#include "PulsePattern.h"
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
    std::size_t peakBytes = 0;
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
    return {allocations, std::chrono::duration<double, std::milli>(end - start).count(),
            TestSupport_ns::PeakAllocatedBytes()};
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

// The room of the floor's pass, kept between passes as the store keeps its list.
struct FloorRoom {
    Bytes file;
    Bytes inflated;
    std::vector<std::int32_t> pulses;
};

// The size of the header of the benchmark's files.
constexpr std::size_t headerSize = 0x34;

// One plain pass: read the file, inflate its pulse data at once, decode the RLE bytes, and sum
// the pulses; the sum, or -1 when the data do not inflate.
std::int64_t FloorPass(const std::filesystem::path& path, FloorRoom& room)
{
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    room.file.resize(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(room.file.data()), static_cast<std::streamsize>(room.file.size()));
    const std::uint8_t* declared = room.file.data() + 0x1D;
    const std::uint32_t pulses = declared[0] | declared[1] << 8 | declared[2] << 16 | std::uint32_t{declared[3]} << 24;
    room.pulses.resize(pulses);
    room.inflated.resize(5 * static_cast<std::size_t>(pulses));
    uLongf length = static_cast<uLongf>(room.inflated.size());
    if (uncompress(room.inflated.data(), &length, room.file.data() + headerSize,
                   static_cast<uLong>(room.file.size() - headerSize))
        != Z_OK) {
        return -1;
    }
    std::size_t count = 0;
    for (std::size_t index = 0; index < length && count < pulses;) {
        const std::uint8_t byte = room.inflated[index++];
        if (byte != 0) {
            room.pulses[count++] = byte;
            continue;
        }
        std::uint32_t value = 0;
        std::memcpy(&value, &room.inflated[index], 4);
        index += 4;
        room.pulses[count++] = static_cast<std::int32_t>(value);
    }
    std::int64_t sum = 0;
    for (std::size_t index = 0; index < count; ++index) {
        sum += room.pulses[index];
    }
    return sum;
}

void Floor(benchmark::State& state)
{
    const PulseFile& file = LargeFile();
    static FloorRoom room;
    for (auto _ : state) {
        std::int64_t sum = FloorPass(file.path, room);
        if (sum < 0) {
            state.SkipWithError("uncompress failed");
            break;
        }
        benchmark::DoNotOptimize(sum);
    }
}

double Minimum(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

double Median(const std::vector<double>& values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 != 0 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2.0;
}

// One pass per run, repeated, in real milliseconds with the minimum and the median.
void RepeatedSinglePasses(benchmark::internal::Benchmark* registered)
{
    registered->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->ComputeStatistics("min", Minimum)
        ->ComputeStatistics("med", Median)
        ->UseRealTime();
}

BENCHMARK(Opening)->Apply(RepeatedSinglePasses);
BENCHMARK(Floor)->Apply(RepeatedSinglePasses);

// Shows the runs as usual and keeps the minimum and the median real time of each benchmark.
class FigureKeeper : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Aggregate && (run.aggregate_name == "min" || run.aggregate_name == "med")) {
                figures[run.aggregate_name][run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    bool HasBoth(const std::string& figure) const
    {
        const auto found = figures.find(figure);
        return found != figures.end() && found->second.count("Opening") != 0 && found->second.count("Floor") != 0;
    }

    std::map<std::string, std::map<std::string, double>> figures;
};

// The modes for timing whole processes; -1 when the arguments name none.
int RunProcessMode(int argc, char** argv)
{
    if (argc < 3) {
        return -1;
    }
    const std::string mode = argv[1];
    const std::filesystem::path path = argv[2];
    if (mode == "--make" && argc == 3) {
        const PulseFile made = MakeFile(benchmarkPulses, "large.csw");
        std::filesystem::copy_file(made.path, path, std::filesystem::copy_options::overwrite_existing);
        return 0;
    }
    if (argc != 4 || (mode != "--open" && mode != "--floor")) {
        return -1;
    }
    const int times = std::stoi(argv[3]);
    if (mode == "--floor") {
        FloorRoom room;
        for (int time = 0; time < times; ++time) {
            if (FloorPass(path, room) < 0) {
                return 1;
            }
        }
        return 0;
    }
    const std::u16string name = path.u16string();
    for (int time = 0; time < times; ++time) {
        BenchProgram_ns::PulseChart().values.clear();
        BenchProgram_ns::PulseChart().colours.clear();
        const std::string result = FileInformationProxy::ProcessFileOpening(name.c_str());
        if (!result.empty()) {
            std::fprintf(stderr, "%s\n", result.c_str());
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!BenchProgram_ns::BindCallbacks()) {
        return 1;
    }
    if (const int processStatus = RunProcessMode(argc, argv); processStatus >= 0) {
        std::error_code ignored;
        std::filesystem::remove_all(Directory(), ignored);
        return processStatus;
    }
    benchmark::Initialize(&argc, argv);
    int status = 0;
    try {
        const PulseFile& large = LargeFile();
        std::printf("file: %zu pulses, %zu RLE bytes, %zu compressed bytes\n", large.pulses, large.rle.size(),
                    large.compressed.size());

        // The first opening, before the store's pulse list has room: with the chart's room made
        // beforehand, every byte held is the library's.
        auto& chart = BenchProgram_ns::PulseChart();
        chart.values.reserve(large.pulses);
        const OpeningCost first = OpenFile(large, true);
        std::printf("first opening: the library held at most %.2f bytes a pulse\n\n",
                    static_cast<double>(first.peakBytes) / static_cast<double>(large.pulses));

        FigureKeeper reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\n");
        for (const auto& [figure, title] : {std::pair<std::string, const char*>{"min", "minimum"}, {"med", "median"}}) {
            if (reporter.HasBoth(figure)) {
                const double opening = reporter.figures[figure]["Opening"];
                const double floor = reporter.figures[figure]["Floor"];
                std::printf("%-7s of %d runs: opening %.1f ms, floor %.1f ms, ratio %.2f\n", title, repetitions,
                            opening, floor, opening / floor);
            }
        }

        // One opening of each of two files, with a chart that has no room yet and takes it from
        // the summary's pulse count, and again with it keeping its room. The names have the same
        // length, so that they cost the same.
        const PulseFile small = MakeFile(smallPulses, "small.csw");
        std::printf("\none opening          allocations              milliseconds\n");
        std::printf("                    no room  keeping room     no room  keeping room\n");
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
