// The file information store: the one opened pulse file, its readers and its pulse list.
#pragma once

#include "file_information/FileInformation.h"
#include "sound_devices/CSWSound.h"
#include "sound_devices/TAPSound.h"

#include <array>
#include <cstddef>

namespace FileInformation_ns {

class FileInformationImplementation final : public FileInformation {
public:
    // The lines of the file summary, in the order the program receives them.
    enum FileInformationLine : std::size_t {
        FilePath,
        SamplingRate,
        Samples,
        TimeSpan,
        Pulses,
        Polarity,
        CompressionType,
        EncodingApplication,
        CreatorsSignature,
        FormatVersion,
        MachineType,
        VideoStandard,
        numberOfFileInformationLines
    };
    using FileInformationLines = std::array<std::u16string, numberOfFileInformationLines>;

    FileInformationImplementation();
    ~FileInformationImplementation() = default;

    // Any failure leaves the store empty with no file open, and its text is the result.
    std::string ProcessFileOpening(const std::u16string& fileName) override;
    std::u16string GetFileNameWithoutExtension() const override;
    std::int32_t GetSamplingRate() const override;
    std::uint32_t GetNumberOfPulses() const override;
    double GetFileDuration() const override;
    PulseIterator GetPulsesBegin() const override;
    PulseIterator GetPulsesEnd() const override;
    void CheckPointIsInRange(std::uint32_t point) const override;
    std::int32_t GetPulseLength(std::uint32_t point) const override;
    std::int32_t GetWaveLength(std::uint32_t point) const override;
    PulseIterator GetPulseIterator(std::uint32_t point) const override;
    std::uint32_t GetPointFromIterator(PulseIterator position) const override;
    PulseIteratorsPair GetPulsesRangeIterators(const PulsesRange& range) const override;
    PulsesRange GetPulsesRangeFromIterators(PulseIteratorsPair positions) const override;
    WaveIteratorsPair GetWaveRangeIterators(const PulsesRange& range) const override;
    WaveIteratorsPair MakeWaveIterators(PulseIteratorsPair positions) const override;

private:
    void OpenAndLoad();
    void SelectInputByExtension();
    void CopyFileFacts();
    void SendFileInformation();
    void FillCSWLines(FileInformationLines& lines) const;
    void FillTAPLines(FileInformationLines& lines) const;
    void LoadPulses();
    // Closes the reader if its file is still open and empties the store.
    void AbandonOpening() noexcept;
    void CloseActiveInput() noexcept;

    SoundDevicesConcrete_ns::CSWSound cswInput;
    SoundDevicesConcrete_ns::TAPSound tapInput;
    SoundDevices_ns::PulsesInputInterface* activeInput = nullptr;
    PulseLengths pulseLengths;
    std::u16string fileName;
    std::int32_t samplingRate = 1;
    std::uint32_t numberOfPulses = 0;
    double fileDuration = 0.0;
};

} // namespace FileInformation_ns
