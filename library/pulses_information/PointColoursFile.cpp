#include "pulses_information/PointColoursFile.h"

#include "file_information/FileInformation.h"
#include "file_information/PointColourConstIterator.h"
#include "frame/GZStream.h"
#include "frame/ProgramCallbacks.h"
#include "frame/ResultMessage.h"
#include "frame/StreamReferenceConvenience.h"
#include "pulses_information/PulseColourSetting.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace PulsesInformation_ns {

namespace {

using FileInformation_ns::fileInformation;
using ImportsAndExports_ns::CallProgram;
using ImportsAndExports_ns::ProgramCallback;

constexpr const char* notOpenedMessage = "The colours file could not be opened";
constexpr const char* writingErrorMessage = "Point colours file writing error";
constexpr const char* notFullyWrittenMessage = "The colours file is not fully written";
constexpr const char* readingErrorMessage = "Point colours file reading error";
constexpr const char* wrongHeaderCountMessage = "File header has an incorrect number of point colours";
constexpr const char* wrongColourCountMessage = "Incorrect number of point colours read from file";

[[noreturn]] void RaisePointColoursFileWritingError()
{
    throw std::runtime_error(writingErrorMessage);
}

[[noreturn]] void RaisePointColoursFileReadingError()
{
    throw std::runtime_error(readingErrorMessage);
}

[[noreturn]] void Fail(const char* message)
{
    throw std::runtime_error(message);
}

// The pulse file's name with "col" in place of its last three characters, as the operating
// system takes it.
std::filesystem::path MakePointColoursFileName()
{
    return std::filesystem::path(fileInformation->GetFileNameWithoutExtension() + u"col");
}

// A new file beside the one it is to replace, removed again unless it took that one's place.
class ReplacingFile : GlobalTypes_ns::copy_protected {
public:
    explicit ReplacingFile(const std::filesystem::path& target) : target(target)
    {
        // Created here so that the name is ours; the mode is a new file's, 0666 less the umask.
        for (unsigned attempt = 0; attempt < 100; ++attempt) {
            std::filesystem::path candidate = target;
            candidate += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(attempt);
            const int descriptor = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor >= 0) {
                ::close(descriptor);
                temporary = candidate;
                return;
            }
            if (errno != EEXIST) {
                break;
            }
        }
        Fail(notOpenedMessage);
    }

    ~ReplacingFile()
    {
        if (!temporary.empty()) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
        }
    }

    const std::filesystem::path& Temporary() const { return temporary; }

    // Puts the written file in the target's place.
    void Replace()
    {
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            Fail(notFullyWrittenMessage);
        }
        temporary.clear();
    }

private:
    const std::filesystem::path target;
    std::filesystem::path temporary;
};

void WriteColoursOfPoints(FileInformation_ns::PointColourConstIterator first,
                          const FileInformation_ns::PointColourConstIterator& last,
                          const StreamConvenience_ns::StreamReferenceConvenience<GZStream_ns::ogzstream>& writer)
{
    for (; first.GetIterator() < last.GetIterator(); ++first) {
        writer.WriteUInt32LE(static_cast<std::uint32_t>(*first));
    }
}

void Save()
{
    ReplacingFile file(MakePointColoursFileName());
    GZStream_ns::ogzstream stream;
    stream.open(file.Temporary().c_str());
    if (!stream.is_open()) {
        Fail(notOpenedMessage);
    }
    const StreamConvenience_ns::StreamReferenceConvenience writer(stream, &RaisePointColoursFileWritingError);
    writer.WriteUInt32LE(fileInformation->GetNumberOfPulses());
    WriteColoursOfPoints(FileInformation_ns::PointColourConstIterator(fileInformation->GetPulsesBegin()),
                         FileInformation_ns::PointColourConstIterator(fileInformation->GetPulsesEnd()), writer);
    stream.flush();
    // Closing finishes the gzip stream; only a file whose close succeeded takes the old one's place.
    stream.close();
    if (stream.fail()) {
        Fail(notFullyWrittenMessage);
    }
    file.Replace();
}

using Runs = std::vector<UserInterfaceFacade_ns::ColourAndLength>;
using Reader = StreamConvenience_ns::StreamReferenceConvenience<GZStream_ns::igzstream>;

void CheckHeaderPointCount(GZStream_ns::igzstream& stream, const Reader& reader)
{
    const std::uint32_t count = reader.ReadUInt32LE();
    // A header cut short holds no count at all.
    if (stream.eof() || count != fileInformation->GetNumberOfPulses()) {
        Fail(wrongHeaderCountMessage);
    }
}

// Reads the colours to the end of the data as runs of equal colours; one to three bytes after
// the last whole colour are left. Stops as soon as there are more colours than points.
void ReadColourRuns(Runs& runs, GZStream_ns::igzstream& stream, const Reader& reader)
{
    const std::uint32_t points = fileInformation->GetNumberOfPulses();
    std::uint32_t count = 0;
    for (TColor colour = static_cast<TColor>(reader.ReadUInt32LE()); !stream.eof();
         colour = static_cast<TColor>(reader.ReadUInt32LE())) {
        if (count == points) {
            Fail(wrongColourCountMessage);
        }
        ++count;
        if (!runs.empty() && runs.back().colour == colour) {
            ++runs.back().length;
        } else {
            runs.push_back({colour, 1});
        }
    }
    stream.close();
    if (count != points) {
        Fail(wrongColourCountMessage);
    }
}

void Load()
{
    GZStream_ns::igzstream stream;
    stream.open(MakePointColoursFileName().c_str());
    if (!stream.is_open()) {
        Fail(notOpenedMessage);
    }
    const Reader reader(stream, &RaisePointColoursFileReadingError);
    CheckHeaderPointCount(stream, reader);
    Runs runs;
    ReadColourRuns(runs, stream, reader);
    SetColourSequenceFromFirstPoint(runs);
}

// Runs the work between the program's start and finish calls; the finish call comes on every way
// out, and any failure becomes the text.
template <ProgramCallback start, typename Work>
std::string WithColoursLabel(Work&& work)
{
    CallProgram<start>();
    std::string result;
    try {
        work();
    } catch (const std::exception& error) {
        result = error.what();
    } catch (...) {
        result = ImportsAndExports_ns::unknownErrorMessage;
    }
    CallProgram<ProgramCallback::FinishWithUsingPointColours>();
    return result;
}

} // namespace

std::string SavePointColoursFile()
{
    return WithColoursLabel<ProgramCallback::StartSavingPointColours>(Save);
}

std::string LoadPointColoursFile()
{
    return WithColoursLabel<ProgramCallback::StartLoadingPointColours>(Load);
}

} // namespace PulsesInformation_ns
