/*
 * Loads a CSW or TAP file into one vector of pulse lengths and answers queries about it by point
 * number. ProcessFileOpening runs OpenAndLoad: pick the reader by extension, open it, copy its
 * facts, send the summary lines to the program, then read every pulse into the vector and the
 * program's chart, check the count and close. Any exception resets the store through
 * AbandonOpening and comes back as the result text. The query methods index the vector without
 * checks; range checking is left to CheckPointIsInRange and callers.
 */
#include "file_information/FileInformationImplementation.h"

#include "file_information/WaveFromPulseConstIterator.h"
#include "frame/ConvertSecondsToViewingFormat.h"
#include "frame/ProgramCallbacks.h"
#include "frame/ResultMessage.h"
#include "frame/TypeConversion.h"

#include <cstring>
#include <cwctype>
#include <stdexcept>

namespace FileInformation_ns {

namespace {

constexpr const char* notARecognisedExtensionMessage = "Not a recognised file extention";
constexpr const char* nameTooShortMessage = "string too long";

// The extension is compared without its dot, e.g. "tape.csw" gives "CSW", so any name ending in
// those three letters is accepted.
constexpr std::size_t extensionLength = 3;
constexpr char16_t cswExtension[] = u"CSW";
constexpr char16_t tapExtension[] = u"TAP";

constexpr char16_t evenPointsPositive[] = u"Even points are positive pulses";
constexpr char16_t oddPointsPositive[] = u"Odd points are positive pulses";
constexpr char16_t rleName[] = u"RLE";
constexpr char16_t zrleName[] = u"RLE with ZLIB";
constexpr std::uint8_t polarityVersion = 2;

using ImportsAndExports_ns::CallProgram;
using ImportsAndExports_ns::ProgramCallback;
using TypeConversion_ns::NumberToWideString;

FileInformationImplementation fileInformationObject;

// The last three characters of the name, upper-cased; empty for a shorter name.
std::u16string UpperCaseExtension(const std::u16string& name)
{
    // A shorter name gives an empty string, which matches neither extension, so
    // SelectInputByExtension throws.
    if (name.size() < extensionLength) {
        return {};
    }
    std::u16string extension = name.substr(name.size() - extensionLength);
    for (auto& character : extension) {
        character = static_cast<char16_t>(std::towupper(static_cast<std::wint_t>(character)));
    }
    return extension;
}

// The field's bytes up to its first 0, at most its 16.
std::u16string EncodingApplicationText(const std::uint8_t* field)
{
    constexpr std::size_t length = SoundDevicesConcrete_ns::CSWSoundFileInformationLayer::encodingApplicationLength;
    // strnlen stops at the first zero or after 16 bytes, so a field with no zero yields all 16
    // bytes and no more.
    return TypeConversion_ns::WidenBytes(field, ::strnlen(reinterpret_cast<const char*>(field), length));
}

std::u16string SignedByteToWideString(std::uint8_t byte)
{
    // Read as signed, so bytes 128 to 255 show as negative, e.g. 0xFF shows as "-1".
    return NumberToWideString(static_cast<std::int8_t>(byte));
}

} // namespace

FileInformation* fileInformation = &fileInformationObject;

FileInformationImplementation::FileInformationImplementation()
{
    cswInput.AllowVersion101();
}

std::string FileInformationImplementation::ProcessFileOpening(const std::u16string& name)
{
    try {
        // Stored first because SelectInputByExtension and OpenFile both read fileName.
        fileName = name;
        OpenAndLoad();
        return "";
    } catch (const std::exception& error) {
        // Resets the store so no half-loaded file is left, then hands back the exception's text.
        AbandonOpening();
        return error.what();
    } catch (...) {
        AbandonOpening();
        return ImportsAndExports_ns::unknownErrorMessage;
    }
}

void FileInformationImplementation::OpenAndLoad()
{
    SelectInputByExtension();
    activeInput->OpenFile(fileName);
    CopyFileFacts();
    pulseLengths.clear();
    SendFileInformation();
    CallProgram<ProgramCallback::StartDataLoading>();
    // The reader's count sizes the vector up front, so it needs no regrowth unless the file has
    // more pulses than counted.
    pulseLengths.reserve(numberOfPulses);
    LoadPulses();
    // The file may have changed since the reader counted its pulses.
    SoundDevices_ns::PulsesInputReadingLayer::CheckPulseCount(static_cast<std::int64_t>(pulseLengths.size()),
                                                              numberOfPulses);
    // Closing happens only after the count check; if that check throws, AbandonOpening closes the
    // stream.
    CloseActiveInput();
}

void FileInformationImplementation::SelectInputByExtension()
{
    const std::u16string extension = UpperCaseExtension(fileName);
    if (extension == cswExtension) {
        // Points at one of the member readers; the store owns both.
        activeInput = &cswInput;
    } else if (extension == tapExtension) {
        activeInput = &tapInput;
    } else {
        throw std::runtime_error(notARecognisedExtensionMessage);
    }
}

void FileInformationImplementation::CopyFileFacts()
{
    samplingRate = activeInput->GetSamplingRate();
    numberOfPulses = static_cast<std::uint32_t>(activeInput->GetNumberOfPulses());
    fileDuration = activeInput->GetDuration();
}

void FileInformationImplementation::SendFileInformation()
{
    FileInformationLines lines;
    lines[FilePath] = fileName;
    lines[SamplingRate] = NumberToWideString(samplingRate);
    lines[Samples] = NumberToWideString(activeInput->GetNumberOfSamples());
    lines[TimeSpan] = GlobalTypes_ns::ConvertSecondsToViewingFormat(fileDuration).GetText();
    lines[Pulses] = NumberToWideString(numberOfPulses);
    bool obsoleteInformation = false;
    if (activeInput == &cswInput) {
        FillCSWLines(lines);
        obsoleteInformation = cswInput.HasExtensionEntryType1();
    } else {
        FillTAPLines(lines);
    }
    UserInterfaceFacade_ns::UIFacade::FileInfoLines texts;
    // Each pointer refers into lines, which lives until SetNewFileInfo returns; lines left
    // unfilled give empty texts.
    for (std::size_t line = 0; line < lines.size(); ++line) {
        texts[line] = lines[line].c_str();
    }
    CallProgram<ProgramCallback::SetNewFileInfo>(texts, obsoleteInformation);
}

void FileInformationImplementation::FillCSWLines(FileInformationLines& lines) const
{
    // The polarity line is filled only for major version 2 and stays empty otherwise.
    if (cswInput.GetMajorVersion() == polarityVersion) {
        lines[Polarity] = cswInput.FirstPulseIsHigh() ? evenPointsPositive : oddPointsPositive;
    }
    lines[CompressionType] = cswInput.IsRLE() ? rleName : zrleName;
    lines[EncodingApplication] = EncodingApplicationText(cswInput.GetEncodingApplication());
    lines[CreatorsSignature] = TypeConversion_ns::WidenString(cswInput.GetCreatorSignature());
    // E.g. major 2 and minor 1 give "2.1".
    lines[FormatVersion] =
        SignedByteToWideString(cswInput.GetMajorVersion()) + u"." + SignedByteToWideString(cswInput.GetMinorVersion());
}

void FileInformationImplementation::FillTAPLines(FileInformationLines& lines) const
{
    lines[CompressionType] = rleName;
    lines[FormatVersion] = NumberToWideString(tapInput.GetVersion());
    lines[MachineType] = tapInput.GetMachineName();
    lines[VideoStandard] = tapInput.GetVideoStandardName();
}

// Runs of one-byte pulses come in blocks; every other pulse one at a time.
void FileInformationImplementation::LoadPulses()
{
    // Bound once before the loop rather than for each pulse.
    const auto enterValueInChart = ImportsAndExports_ns::BoundProgramCallback<ProgramCallback::EnterValueInChart>();
    for (;;) {
        // The run may be empty, in which case only ReadNextPulse adds a pulse on this pass.
        const auto run = activeInput->ReadOneBytePulses();
        pulseLengths.insert(pulseLengths.end(), run.begin(), run.end());
        for (const std::uint8_t pulse : run) {
            enterValueInChart(pulse);
        }
        const auto pulse = activeInput->ReadNextPulse();
        // A pulse of 0 marks the end and is not stored.
        if (pulse == 0) {
            return;
        }
        pulseLengths.push_back(pulse);
        enterValueInChart(pulse);
    }
}

// A failed opening leaves no memory behind but the pulse list's room, which earlier files made.
void FileInformationImplementation::AbandonOpening() noexcept
{
    // The stream may already be closed, or never opened, when the failure came from OpenFile or
    // came before it.
    if (activeInput != nullptr && activeInput->GetStream().is_open()) {
        activeInput->Close();
    }
    activeInput = nullptr;
    cswInput.ReleaseInflatingMemory();
    pulseLengths.clear();
    // Swapping with an empty string releases its buffer, which clear would keep.
    std::u16string().swap(fileName);
    samplingRate = 1;
    numberOfPulses = 0;
    fileDuration = 0.0;
}

void FileInformationImplementation::CloseActiveInput() noexcept
{
    // Only reached on the success path, where activeInput is set.
    activeInput->Close();
    activeInput = nullptr;
}

std::u16string FileInformationImplementation::GetFileNameWithoutExtension() const
{
    // substr would answer the whole name here rather than fail.
    if (fileName.size() < extensionLength) {
        throw std::length_error(nameTooShortMessage);
    }
    return fileName.substr(0, fileName.size() - extensionLength);
}

std::int32_t FileInformationImplementation::GetSamplingRate() const
{
    return samplingRate;
}

std::uint32_t FileInformationImplementation::GetNumberOfPulses() const
{
    return numberOfPulses;
}

double FileInformationImplementation::GetFileDuration() const
{
    return fileDuration;
}

FileInformation::PulseIterator FileInformationImplementation::GetPulsesBegin() const
{
    return pulseLengths.cbegin();
}

FileInformation::PulseIterator FileInformationImplementation::GetPulsesEnd() const
{
    return pulseLengths.cend();
}

void FileInformationImplementation::CheckPointIsInRange(std::uint32_t point) const
{
    // Points run from 0 to count minus 1, e.g. 64 pulses accept 0 to 63, and 64 throws.
    if (point >= GetPointFromIterator(GetPulsesEnd())) {
        throw std::runtime_error(pointNotInFileRangeMessage);
    }
}

std::int32_t FileInformationImplementation::GetPulseLength(std::uint32_t point) const
{
    // Unchecked indexing: callers check the point first.
    return pulseLengths[point];
}

std::int32_t FileInformationImplementation::GetWaveLength(std::uint32_t point) const
{
    // Reads the points point and point+1, e.g. pulses 10 and 11 give 21.
    return GetPulseLength(point) + GetPulseLength(point + 1);
}

FileInformation::PulseIterator FileInformationImplementation::GetPulseIterator(std::uint32_t point) const
{
    return GetPulsesBegin() + point;
}

std::uint32_t FileInformationImplementation::GetPointFromIterator(PulseIterator position) const
{
    // The distance is narrowed to 32 bits.
    return static_cast<std::uint32_t>(position - GetPulsesBegin());
}

FileInformation::PulseIteratorsPair
FileInformationImplementation::GetPulsesRangeIterators(const PulsesRange& range) const
{
    // No check is made here; GetCheckedPulsesRangeIterators checks the range first.
    return {GetPulsesBegin() + range.firstPoint, GetPulsesBegin() + range.endPoint};
}

FileInformationTypes::PulsesRange
FileInformationImplementation::GetPulsesRangeFromIterators(PulseIteratorsPair positions) const
{
    return {GetPointFromIterator(positions.first), GetPointFromIterator(positions.second)};
}

FileInformation::WaveIteratorsPair
FileInformationImplementation::GetWaveRangeIterators(const PulsesRange& range) const
{
    // Each wave iterator wraps the pulse position of the range's matching point.
    return {WaveFromPulseConstIterator(GetPulseIterator(range.firstPoint)),
            WaveFromPulseConstIterator(GetPulseIterator(range.endPoint))};
}

FileInformation::WaveIteratorsPair
FileInformationImplementation::MakeWaveIterators(PulseIteratorsPair positions) const
{
    return {WaveFromPulseConstIterator(positions.first), WaveFromPulseConstIterator(positions.second)};
}

} // namespace FileInformation_ns
