// One conversion of an 8-bit mono WAV recording into a CSW file beside it, through the external
// encoder csw.exe. Every temporary file lies in a private folder inside the WAV's folder, which
// is removed on every way out; the final file replaces its name only once it is complete.
#pragma once

#include "frame/GlobalTypes.h"
#include "output_files/CSWFileCreationConfiguration.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <ios>
#include <string>
#include <utility>

namespace OutputFileCreation_ns {

class CSWFileCreation : GlobalTypes_ns::copy_protected {
public:
    static constexpr std::chrono::milliseconds defaultEncoderDeadline{600000};

    // The encoder is the program's folder + "csw.exe" unless another path is given.
    explicit CSWFileCreation(const CSWFileCreationConfiguration& configuration,
                             std::filesystem::path encoderPath = DefaultEncoderPath(),
                             std::chrono::milliseconds encoderDeadline = defaultEncoderDeadline);

    static std::filesystem::path DefaultEncoderPath();

    // The whole conversion: "" on success, otherwise the failure message.
    std::string Create();

    // "... out of accepted range" for a low value above 1000 or a high value below 2650.
    static void CheckFilterValues(FilterValues values);
    // The decimal texts of the low and the high value.
    static std::pair<std::string, std::string> ConvertFilterValuesToText(FilterValues values);

    // The WAV path with its last three characters replaced by "csw".
    std::filesystem::path GetFinalCSWFilePath() const;

    // Writes the WAV recording's samples, shifted by -90 degrees, to samplesFile, stepping the
    // program's progress bar 100 times.
    void RemovePhaseShiftFromWAVFile(const std::filesystem::path& samplesFile) const;

    // What the library's own CSW reader finds in the encoder's file: its pulses counted minus
    // those declared, and where its pulse data begin (past any header extension).
    struct EncoderFileFacts {
        std::int32_t pulseCountCorrection;
        std::streamoff firstPulsePosition;
    };
    static EncoderFileFacts GetPulseCountCorrection(const std::filesystem::path& encoderFile);

    // Writes the encoder's file to finalFile with the corrected pulse count, minor version 1 and
    // the creator signature in the header extension, and checks that all of it was written.
    void WriteFinalCSWFile(const std::filesystem::path& encoderFile, const std::filesystem::path& finalFile) const;

private:
    void CheckWAVFile() const;
    void CheckFileName() const;
    void CheckSignature() const;
    // The encoder's input without phase-shift removal: the recording under another name.
    std::filesystem::path LinkWAVFile(const std::filesystem::path& folder) const;
    void RunEncoder(const std::filesystem::path& input) const;

    const CSWFileCreationConfiguration configuration;
    const std::filesystem::path encoderPath;
    const std::chrono::milliseconds encoderDeadline;
};

} // namespace OutputFileCreation_ns
