// A stand-in for the external encoder: csw.exe -FL<low> -FH<high> <input.wav>. It reads an 8-bit
// mono WAV file, turns each run of samples on one side of the middle level into a pulse and
// writes a CSW version 2 file beside its input, named like it with "csw" as its last three
// characters. Environment variables make it misbehave for tests:
//   VELMARRA_TEST_ENCODER_RECORD=<file>        records its arguments, open descriptors, process
//                                              and group ids and the input's RIFF size and length
//                                              in that file
//   VELMARRA_TEST_ENCODER_LEAVE_GROUP=1        first moves itself into its parent's process group
//   VELMARRA_TEST_ENCODER_COMPRESSION=zrle     Z-RLE pulse data in place of RLE
//   VELMARRA_TEST_ENCODER_COUNT_OFFSET=<n>     declares n pulses more than it writes
//   VELMARRA_TEST_ENCODER_EXTENSION=1          writes a header extension of its own
//   VELMARRA_TEST_ENCODER_VERSION_101=1        writes a version 1.01 file
//   VELMARRA_TEST_ENCODER_NO_OUTPUT=1          writes no file
//   VELMARRA_TEST_ENCODER_SLEEP_MS=<n>         sleeps after writing its file
//   VELMARRA_TEST_ENCODER_EXIT_CODE=<n>        ends with that exit status after writing its file
//   VELMARRA_TEST_ENCODER_SIGNAL=<n>           ends by that signal after writing its file
#include <dirent.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

const char* Setting(const char* name)
{
    const std::string variable = std::string("VELMARRA_TEST_ENCODER_") + name;
    return std::getenv(variable.c_str());
}

long NumberSetting(const char* name, long otherwise)
{
    const char* value = Setting(name);
    return value != nullptr ? std::strtol(value, nullptr, 10) : otherwise;
}

std::uint32_t UInt32At(const Bytes& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(bytes.at(offset + i)) << (8 * i);
    }
    return value;
}

void AppendUInt16(Bytes& bytes, std::uint32_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendUInt32(Bytes& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void AppendText(Bytes& bytes, const char* text)
{
    bytes.insert(bytes.end(), text, text + std::strlen(text));
}

// Descriptors open in this process, before it opens any file itself.
std::vector<int> OpenDescriptors()
{
    std::vector<int> descriptors;
    DIR* folder = opendir("/proc/self/fd");
    if (folder == nullptr) {
        return descriptors;
    }
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != dirfd(folder)) {
            descriptors.push_back(std::atoi(entry->d_name));
        }
    }
    closedir(folder);
    std::sort(descriptors.begin(), descriptors.end());
    return descriptors;
}

struct Recording {
    std::uint32_t rate = 0;
    Bytes samples;
};

// The format and data chunks of a RIFF WAVE file; exits with status 3 on anything else.
Recording ReadWAV(const Bytes& file)
{
    Recording recording;
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0) {
        std::exit(3);
    }
    bool found = false;
    for (std::size_t offset = 12; offset + 8 <= file.size();) {
        const std::uint32_t size = UInt32At(file, offset + 4);
        const std::size_t body = offset + 8;
        if (std::memcmp(file.data() + offset, "fmt ", 4) == 0) {
            recording.rate = UInt32At(file, body + 4);
        } else if (std::memcmp(file.data() + offset, "data", 4) == 0) {
            if (body + size > file.size()) {
                std::exit(3);
            }
            recording.samples.assign(file.begin() + body, file.begin() + body + size);
            found = true;
        }
        offset = body + size + size % 2;
    }
    if (!found || recording.rate == 0) {
        std::exit(3);
    }
    return recording;
}

std::vector<std::uint32_t> Pulses(const Bytes& samples)
{
    std::vector<std::uint32_t> pulses;
    bool high = samples.front() >= 0x80;
    std::uint32_t length = 0;
    for (const auto sample : samples) {
        if ((sample >= 0x80) != high) {
            pulses.push_back(length);
            high = !high;
            length = 0;
        }
        ++length;
    }
    pulses.push_back(length);
    return pulses;
}

Bytes RLE(const std::vector<std::uint32_t>& pulses)
{
    Bytes bytes;
    for (const auto pulse : pulses) {
        if (pulse <= 255) {
            bytes.push_back(static_cast<std::uint8_t>(pulse));
        } else {
            bytes.push_back(0);
            AppendUInt32(bytes, pulse);
        }
    }
    return bytes;
}

Bytes Compressed(const Bytes& data)
{
    uLongf length = compressBound(static_cast<uLong>(data.size()));
    Bytes compressed(length);
    if (compress2(compressed.data(), &length, data.data(), static_cast<uLong>(data.size()), 9) != Z_OK) {
        std::exit(4);
    }
    compressed.resize(length);
    return compressed;
}

Bytes CSWFile(const Recording& recording)
{
    const auto pulses = Pulses(recording.samples);
    const std::uint8_t flags = recording.samples.front() >= 0x80 ? 1 : 0;
    Bytes file;
    AppendText(file, "Compressed Square Wave");
    file.push_back(0x1A);
    if (Setting("VERSION_101") != nullptr) {
        file.push_back(1);
        file.push_back(1);
        AppendUInt16(file, recording.rate);
        file.push_back(1);
        file.push_back(flags);
        file.insert(file.end(), 3, 0);
    } else {
        const bool zrle = Setting("COMPRESSION") != nullptr && std::string(Setting("COMPRESSION")) == "zrle";
        const Bytes extension = Setting("EXTENSION") != nullptr ? Bytes{1, 1, 2, 0x5A, 0xA5} : Bytes{};
        file.push_back(2);
        file.push_back(0);
        AppendUInt32(file, recording.rate);
        AppendUInt32(file, static_cast<std::uint32_t>(pulses.size() + NumberSetting("COUNT_OFFSET", 0)));
        file.push_back(zrle ? 2 : 1);
        file.push_back(flags);
        file.push_back(static_cast<std::uint8_t>(extension.size()));
        char application[16] = "Test encoder";
        file.insert(file.end(), application, application + sizeof application);
        file.insert(file.end(), extension.begin(), extension.end());
        const Bytes data = zrle ? Compressed(RLE(pulses)) : RLE(pulses);
        file.insert(file.end(), data.begin(), data.end());
        return file;
    }
    const Bytes data = RLE(pulses);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<int> descriptors = OpenDescriptors();
    if (Setting("LEAVE_GROUP") != nullptr) {
        setpgid(0, getpgid(getppid()));
    }
    if (argc != 4 || std::strncmp(argv[1], "-FL", 3) != 0 || std::strncmp(argv[2], "-FH", 3) != 0) {
        std::cerr << "usage: csw.exe -FL<low> -FH<high> <input.wav>\n";
        return 2;
    }
    const std::string input = argv[3];
    std::ifstream inputFile(input, std::ios::binary);
    const Bytes wav{std::istreambuf_iterator<char>(inputFile), std::istreambuf_iterator<char>()};
    if (!inputFile.is_open()) {
        return 3;
    }

    if (const char* recordPath = Setting("RECORD")) {
        std::ofstream record(recordPath, std::ios::trunc);
        record << "arguments " << argc - 1 << '\n';
        for (int i = 1; i < argc; ++i) {
            record << "argument " << argv[i] << '\n';
        }
        record << "descriptors";
        for (const int descriptor : descriptors) {
            record << ' ' << descriptor;
        }
        record << '\n';
        record << "process " << getpid() << ' ' << getpgrp() << '\n';
        record << "riff-size " << (wav.size() >= 8 ? UInt32At(wav, 4) : 0) << '\n';
        record << "file-length " << wav.size() << '\n';
    }

    if (Setting("NO_OUTPUT") == nullptr && input.size() >= 3) {
        const Bytes csw = CSWFile(ReadWAV(wav));
        std::ofstream output(input.substr(0, input.size() - 3) + "csw", std::ios::binary | std::ios::trunc);
        output.write(reinterpret_cast<const char*>(csw.data()), static_cast<std::streamsize>(csw.size()));
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(NumberSetting("SLEEP_MS", 0)));
    if (const long signal = NumberSetting("SIGNAL", 0); signal != 0) {
        raise(static_cast<int>(signal));
    }
    return static_cast<int>(NumberSetting("EXIT_CODE", 0));
}
