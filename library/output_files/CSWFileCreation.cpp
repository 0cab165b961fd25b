/*
 * Makes a CSW file from a WAV recording by running the external encoder and rewriting the
 * encoder's output. Create runs the steps in order: it checks the recording, the filter values,
 * the file name and the signature, makes a private folder beside the recording, and puts the
 * encoder's input there. That input is either a copy with its phase shift removed or a link to the
 * recording. It then runs the encoder under a deadline, copies its output with a corrected pulse
 * count and a creator-signature extension into a temporary final file, and renames that file to
 * the recording's name ending in csw. Every failure is thrown as an exception and becomes the text
 * Create answers; an empty answer means success.
 */
#include "output_files/CSWFileCreation.h"

#include "frame/ProgramCallbacks.h"
#include "frame/StreamInputConvenience.h"
#include "frame/StreamOutputConvenienceMixIn.h"
#include "frame/TypeConversion.h"
#include "output_files/RemovePhaseShiftFromSamplesFile.h"
#include "platform/PrivateFolder.h"
#include "platform/ProcessStart.h"
#include "platform/ProgramDirectory.h"
#include "sound_devices/CSWSound.h"
#include "sound_devices/WAVSound.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

namespace OutputFileCreation_ns {

namespace {

constexpr const char* lowFilterOutOfRangeMessage = "Low frequency filter edit box value out of accepted range";
constexpr const char* highFilterOutOfRangeMessage = "High frequency filter edit box value out of accepted range";
constexpr const char* unusableFileNameMessage = "The WAV file's name cannot be turned into a CSW file name";
constexpr const char* invalidSignatureMessage = "Creators signature must be at most 252 printable ASCII characters";
constexpr const char* noTemporaryFolderMessage = "Could not create a temporary folder";
constexpr const char* encoderMissingMessage = "csw.exe must be in the same directory as Vel_Marra";
// This message and the next three are followed by a number, or by a duration and the word seconds.
constexpr const char* systemErrorMessage = "System error code is ";
constexpr const char* encoderFailedMessage = "csw.exe failed with exit code ";
constexpr const char* encoderSignalledMessage = "csw.exe was ended by signal ";
constexpr const char* encoderTimedOutMessage = "csw.exe did not finish within ";
constexpr const char* waitFailedMessage = "Waiting for csw.exe failed";
constexpr const char* noEncoderOutputMessage = "csw.exe left no CSW file";
constexpr const char* samplesNotWrittenMessage = "Data not entirely written to a samples file";
constexpr const char* temporaryCSWFileNotOpenMessage = "Could not open temporary CSW file";
constexpr const char* finalCSWFileNotOpenMessage = "Could not open final CSW file";
constexpr const char* finalCSWFileNotWrittenMessage = "Final CSW file not fully written";
constexpr const char* finalCSWFileNotRenamedMessage = "Could not rename temporary CSW file";

// CheckFilterValues allows a low filter of at most 1000 and a high filter of at least 2650, so any
// accepted pair has its low value below its high value.
constexpr std::int16_t highestLowFilter = 1000;
constexpr std::int16_t lowestHighFilter = 2650;

constexpr const char* encoderFileName = "csw.exe";
constexpr const char16_t* cswExtension = u"csw";
// The count of trailing characters swapped for the csw ending: "tape.wav" becomes "tape.csw".
constexpr std::size_t replacedCharacters = 3;
// Names of the files inside the private folder.
constexpr const char* temporarySamplesFileName = "TempSamplesFile.wav";
constexpr const char* linkedWAVFileName = "input.wav";
constexpr const char* temporaryFinalFileName = "final.csw";

// The version 2 header that the encoder writes and the final file keeps.
constexpr std::size_t headerLength = 0x34;
// Offsets into the header, patched in place by WriteFinalCSWFile; the pulse count is the 32-bit
// little-endian value at 0x1D.
constexpr std::size_t minorVersionOffset = 0x18;
constexpr std::size_t pulseCountOffset = 0x1D;
constexpr std::size_t flagsOffset = 0x22;
constexpr std::size_t extensionLengthOffset = 0x23;
// Written into the final header in place of whatever minor version the encoder wrote.
constexpr std::uint8_t finalMinorVersion = 1;
// The extension's count byte and its one entry's type and length bytes.
constexpr std::size_t extensionBytesBeforeSignature = 3;
// The extension length is a single byte covering the three leading bytes plus the signature, which
// leaves 255 - 3 = 252 signature bytes.
constexpr std::size_t longestSignature = 255 - extensionBytesBeforeSignature;
constexpr std::uint8_t extensionEntryCount = 1;
constexpr std::size_t copyBlockLength = 65536;

// Printable ASCII runs from space (32) to tilde (126).
constexpr char16_t firstPrintable = 32;
constexpr char16_t lastPrintable = 126;

std::u16string ReplaceLastThreeCharacters(const std::u16string& text)
{
    // The caller must make sure the text has at least three characters; CheckFileName rejects
    // shorter names before Create uses this.
    return text.substr(0, text.size() - replacedCharacters) + cswExtension;
}

// The encoder writes its file beside its input, under the input's name ending in "csw".
std::filesystem::path EncoderOutputPath(const std::filesystem::path& input)
{
    // The encoder's input "input.wav" gives "input.csw", and "TempSamplesFile.wav" gives
    // "TempSamplesFile.csw".
    return ReplaceLastThreeCharacters(input.u16string());
}

std::string SecondsText(std::chrono::milliseconds duration)
{
    std::array<char, 32> text{};
    // std::to_chars writes the shortest form that reads back exactly, so 90000 ms gives "90" and
    // 1500 ms gives "1.5".
    const auto end = std::to_chars(text.data(), text.data() + text.size(), static_cast<double>(duration.count()) / 1000.0);
    return std::string(text.data(), end.ptr);
}

[[noreturn]] void Fail(const std::string& message)
{
    // Create catches this and answers the message.
    throw std::runtime_error(message);
}

} // namespace

// encoderDeadline bounds how long RunEncoder waits for the encoder to finish.
CSWFileCreation::CSWFileCreation(const CSWFileCreationConfiguration& configuration,
                                 std::filesystem::path encoderPath, std::chrono::milliseconds encoderDeadline)
    : configuration(configuration), encoderPath(std::move(encoderPath)), encoderDeadline(encoderDeadline)
{
}

std::filesystem::path CSWFileCreation::DefaultEncoderPath()
{
    const std::filesystem::path folder = Platform_ns::GetProgramDirectory();
    // An unknown program directory gives an empty path, which is not absolute, so RunEncoder then
    // fails with encoderMissingMessage.
    return folder.empty() ? std::filesystem::path() : folder / encoderFileName;
}

std::string CSWFileCreation::Create()
{
    // The order matters: every check runs before any file is made, so a rejected configuration
    // leaves nothing behind.
    try {
        CheckWAVFile();
        CheckFilterValues(configuration.filterValues);
        CheckFileName();
        CheckSignature();

        // absolute makes a bare file name resolve against the current directory before its parent
        // is taken.
        const std::filesystem::path wavFolder = std::filesystem::absolute(configuration.wavFileName).parent_path();
        // Every temporary file is made inside this folder, and the folder stays in scope until
        // Create returns.
        const Platform_ns::PrivateFolder folder(wavFolder);
        if (!folder.IsMade()) {
            Fail(noTemporaryFolderMessage);
        }
        std::filesystem::path encoderInput;
        if (configuration.removePhaseShift) {
            encoderInput = folder.Path() / temporarySamplesFileName;
            RemovePhaseShiftFromWAVFile(encoderInput);
        } else {
            encoderInput = LinkWAVFile(folder.Path());
        }
        RunEncoder(encoderInput);

        const std::filesystem::path encoderFile = EncoderOutputPath(encoderInput);
        std::error_code error;
        // An error while testing counts as no file.
        if (!std::filesystem::exists(encoderFile, error)) {
            Fail(noEncoderOutputMessage);
        }
        const std::filesystem::path temporaryFinalFile = folder.Path() / temporaryFinalFileName;
        WriteFinalCSWFile(encoderFile, temporaryFinalFile);
        // The temporary final file moves onto the recording's name ending in csw.
        // std::filesystem::rename replaces an existing file of that name.
        std::filesystem::rename(temporaryFinalFile, GetFinalCSWFilePath(), error);
        if (error) {
            Fail(finalCSWFileNotRenamedMessage);
        }
        // Empty text means success.
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

void CSWFileCreation::CheckWAVFile() const
{
    // The recording is only opened here; an unreadable or malformed file throws, and that message
    // becomes Create's answer.
    SoundDevicesConcrete_ns::WAVSound<SoundDevicesConcrete_ns::RemoveSlack> reader;
    reader.OpenFile(configuration.wavFileName);
}

void CSWFileCreation::CheckFilterValues(FilterValues values)
{
    // The bounds are inclusive: a low value of 1000 and a high value of 2650 both pass.
    if (values.lowFrequencyFilter > highestLowFilter) {
        Fail(lowFilterOutOfRangeMessage);
    }
    if (values.highFrequencyFilter < lowestHighFilter) {
        Fail(highFilterOutOfRangeMessage);
    }
}

std::pair<std::string, std::string> CSWFileCreation::ConvertFilterValuesToText(FilterValues values)
{
    // Decimal text for the encoder's -FL and -FH arguments; a low value of 500 gives "-FL500".
    return {std::to_string(values.lowFrequencyFilter), std::to_string(values.highFrequencyFilter)};
}

// The file's own name must keep a character besides the three replaced, and the CSW file must
// not take the place of the recording.
void CSWFileCreation::CheckFileName() const
{
    const std::u16string& path = configuration.wavFileName;
    // When there is no '/', npos + 1 wraps to 0 and the whole path counts as the name. A backslash
    // is not treated as a separator.
    const std::size_t nameStart = path.find_last_of(u'/') + 1;
    // "ab" fails because it is too short, and "x.csw" fails because its CSW name would be the
    // recording itself.
    if (path.size() - nameStart < replacedCharacters || ReplaceLastThreeCharacters(path) == path) {
        Fail(unusableFileNameMessage);
    }
}

// The header stores the signature one byte per unit, and the reader takes printable bytes only.
void CSWFileCreation::CheckSignature() const
{
    const std::u16string& signature = configuration.creatorsSignature;
    if (signature.size() > longestSignature) {
        Fail(invalidSignatureMessage);
    }
    for (const char16_t unit : signature) {
        const char16_t lowByte = unit & 0xFF;
        if (lowByte < firstPrintable || lowByte > lastPrintable) {
            Fail(invalidSignatureMessage);
        }
    }
}

std::filesystem::path CSWFileCreation::GetFinalCSWFilePath() const
{
    return ReplaceLastThreeCharacters(configuration.wavFileName);
}

// A hard link where the file system allows one, else a symbolic link, else a copy. The link is
// made to the file itself, so that a relative symbolic link as the WAV path still leads there.
std::filesystem::path CSWFileCreation::LinkWAVFile(const std::filesystem::path& folder) const
{
    const std::filesystem::path link = folder / linkedWAVFileName;
    std::error_code error;
    // canonical resolves every symbolic link on the way; when it fails, the absolute path is
    // linked instead.
    std::filesystem::path recording = std::filesystem::canonical(configuration.wavFileName, error);
    if (error) {
        recording = std::filesystem::absolute(configuration.wavFileName);
    }
    // Each attempt starts from a cleared code, so only its own failure leads to the next fallback.
    error.clear();
    std::filesystem::create_hard_link(recording, link, error);
    if (error) {
        error.clear();
        std::filesystem::create_symlink(recording, link, error);
    }
    if (error) {
        error.clear();
        std::filesystem::copy_file(recording, link, error);
    }
    if (error) {
        // This is reached only when the hard link, the symbolic link and the copy have all failed.
        StreamConvenience_ns::ThrowFileWritingError();
    }
    return link;
}

void CSWFileCreation::RunEncoder(const std::filesystem::path& input) const
{
    // An empty or relative encoder path counts as a missing encoder; the encoder is never searched
    // for.
    if (!encoderPath.is_absolute()) {
        Fail(encoderMissingMessage);
    }
    const auto [lowText, highText] = ConvertFilterValuesToText(configuration.filterValues);
    const auto outcome =
        Platform_ns::RunProcess(encoderPath, {"-FL" + lowText, "-FH" + highText, input.string()}, encoderDeadline);
    using Kind = Platform_ns::ProcessOutcome::Kind;
    switch (outcome.kind) {
    case Kind::NotStarted:
        // A start that fails because the file does not exist is reported as a missing encoder; any
        // other start failure reports its error number.
        if (outcome.value == ENOENT) {
            Fail(encoderMissingMessage);
        }
        Fail(systemErrorMessage + std::to_string(outcome.value));
    case Kind::WaitFailed:
        Fail(waitFailedMessage);
    case Kind::TimedOut:
        Fail(encoderTimedOutMessage + SecondsText(encoderDeadline) + " seconds");
    case Kind::Signalled:
        Fail(encoderSignalledMessage + std::to_string(outcome.value));
    // Only a normal exit with code 0 returns; every other outcome throws.
    case Kind::Exited:
        if (outcome.value != 0) {
            Fail(encoderFailedMessage + std::to_string(outcome.value));
        }
        return;
    }
}

void CSWFileCreation::RemovePhaseShiftFromWAVFile(const std::filesystem::path& samplesFile) const
{
    const auto stepProgressBar =
        ImportsAndExports_ns::BoundProgramCallback<ImportsAndExports_ns::ProgramCallback::StepProgressBar>();
    SoundDevicesConcrete_ns::WAVSound<SoundDevicesConcrete_ns::RemoveSlack> reader;
    reader.OpenFile(configuration.wavFileName);
    // The order is needed: the output is opened and the header copied before the samples are
    // rewritten, and the trailing bytes follow them.
    reader.OpenOutputFile(samplesFile.u16string());
    reader.CopyHeader();
    // The phase is shifted by minus a half pi.
    NewRemovePhaseShiftFromSamplesFile()->RemovePhaseShift(reader, -GlobalTypes_ns::halfPi, stepProgressBar);
    reader.CopyTrailingBytes();
    // A true answer from CloseOutputFile means the data were not all written.
    if (reader.CloseOutputFile()) {
        Fail(samplesNotWrittenMessage);
    }
}

// Opened without the closing of OpenFile, so that the reader's facts survive a count that
// differs from the declared one, which is no failure here.
CSWFileCreation::EncoderFileFacts CSWFileCreation::GetPulseCountCorrection(const std::filesystem::path& encoderFile)
{
    SoundDevicesConcrete_ns::CSWSound reader;
    // The correction stays 0 when the declared pulse count matches the counted one.
    std::int32_t correction = 0;
    try {
        reader.Open(encoderFile.u16string());
    } catch (const std::runtime_error& error) {
        // Only the wrong-pulse-count error is absorbed; any other failure to open passes on.
        if (!std::string_view(error.what()).starts_with(SoundDevices_ns::incorrectNumberOfPulsesMessage)) {
            throw;
        }
        // A file that declares 1000 pulses but holds 1003 gives +3.
        correction = reader.GetPulsesCounted() - reader.GetNumberOfPulses();
    }
    // The first pulse position lets WriteFinalCSWFile skip any extension the encoder wrote.
    return {correction, std::streamoff(reader.GetFirstPulsePosition())};
}

void CSWFileCreation::WriteFinalCSWFile(const std::filesystem::path& encoderFile,
                                        const std::filesystem::path& finalFile) const
{
    // The encoder's file is read through once by the CSW reader for its facts, and then opened
    // again here for copying.
    const EncoderFileFacts facts = GetPulseCountCorrection(encoderFile);

    StreamConvenience_ns::StreamInputConvenience input;
    auto& inputStream = input.GetStream();
    inputStream.open(encoderFile, std::ios::binary);
    if (!inputStream.is_open()) {
        Fail(temporaryCSWFileNotOpenMessage);
    }
    std::ofstream output(finalFile, std::ios::binary | std::ios::trunc);
    if (!output.is_open()) {
        Fail(finalCSWFileNotOpenMessage);
    }

    std::array<std::uint8_t, headerLength> header{};
    inputStream.read(reinterpret_cast<char*>(header.data()), headerLength);
    // A short header reaches the end of the file, which CheckStreamState does not treat as an
    // error, so the count check that follows rejects it.
    input.CheckStreamState();
    if (inputStream.gcount() != static_cast<std::streamsize>(headerLength)) {
        StreamConvenience_ns::ThrowFileReadingError();
    }
    const std::u16string& signature = configuration.creatorsSignature;
    header[minorVersionOffset] = finalMinorVersion;
    const std::uint32_t declaredPulses = TypeConversion_ns::JoinUInt32LE(&header[pulseCountOffset]);
    // A negative correction wraps in unsigned arithmetic: 1003 plus the uint32 form of -3 gives
    // 1000.
    TypeConversion_ns::SplitUInt32LE(declaredPulses + static_cast<std::uint32_t>(facts.pulseCountCorrection),
                                     &header[pulseCountOffset]);
    header[flagsOffset] |= SoundDevicesConcrete_ns::CSWSound::creatorSignatureFlagBit;
    // CheckSignature keeps this sum at or below 255.
    header[extensionLengthOffset] = static_cast<std::uint8_t>(extensionBytesBeforeSignature + signature.size());
    output.write(reinterpret_cast<const char*>(header.data()), headerLength);

    const std::string signatureBytes = TypeConversion_ns::NarrowString(signature);
    // Count, type and length bytes, laid out as extensionBytesBeforeSignature describes.
    const std::array<std::uint8_t, extensionBytesBeforeSignature> entry{
        extensionEntryCount, SoundDevicesConcrete_ns::CSWSound::creatorSignatureEntry,
        static_cast<std::uint8_t>(signatureBytes.size())};
    output.write(reinterpret_cast<const char*>(entry.data()), entry.size());
    output.write(signatureBytes.data(), static_cast<std::streamsize>(signatureBytes.size()));

    // The pulse data, without any header extension of the encoder's own.
    input.SeekToPosition(facts.firstPulsePosition);
    std::vector<char> block(copyBlockLength);
    do {
        inputStream.read(block.data(), static_cast<std::streamsize>(block.size()));
        // gcount also writes the short final block.
        output.write(block.data(), inputStream.gcount());
    } while (inputStream.good());
    // The end of the file passes this check; failing without reaching the end throws the reading
    // error.
    input.CheckStreamState();

    output.flush();
    // failbit stays set, so a failure in any earlier write shows up here; close is checked as
    // well, since it can fail after a good flush.
    const bool written = output.good();
    output.close();
    if (!written || output.fail()) {
        Fail(finalCSWFileNotWrittenMessage);
    }
}

} // namespace OutputFileCreation_ns
