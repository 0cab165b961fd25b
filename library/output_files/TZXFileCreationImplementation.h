/*
 * Declares the concrete TZX writer behind TZXFileCreation. A single TZXFormat holds the open
 * stream that every operation appends to. The private helpers share one path for the blocks
 * without a data range, and one close-on-failure step used by opening and by those blocks.
 */
#pragma once

#include "output_files/TZXFileCreation.h"
#include "output_files/TZXFormat.h"

#include <cstdint>

namespace OutputFileCreation_ns {

class TZXFileCreationImplementation final : public TZXFileCreation {
public:
    std::string ProcessFileOpening(const std::string& fileName) override;
    std::string CloseFile() override;
    std::string WriteGap(const PulseIteratorsPair& range) override;
    std::string WritePureTone(const PulseIteratorsPair& range) override;
    std::string WriteSequenceOfPulses(const PulseIteratorsPair& range) override;
    std::string WritePureData(const PulseIteratorsPair& range) override;
    std::string WriteBlock11(const PulseIteratorsPair& range) override;
    std::string WriteTextDescription(const std::string& text) override;
    std::string WriteStopTheTape() override;
    std::string WriteStop48K() override;
    std::string WriteLowSignalLevel() override;
    std::string WriteHighSignalLevel() override;

private:
    std::string WriteBlockWithoutData(std::uint8_t blockId);
    std::string WriteSignalLevel(std::uint8_t level);
    // Closes the file when the result is a failure; the result.
    std::string ClosedOnFailure(std::string result);

    std::string openFileName; // for information only
    // Owns the file stream and its version state. Every block written by this object, including
    // those built by TZXDataBlockCreation, goes through it.
    TZXFormat_ns::TZXFormat tzxFormat;
};

} // namespace OutputFileCreation_ns
