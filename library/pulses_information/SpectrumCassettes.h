// Two-wave-length tape formats, one bit a wave (Spectrum, Amstrad, Sam Coupé bit 7 first;
// Enterprise, Jupiter Ace bit 0 first): colouring a range as their data, and reading a coloured
// data section back as bytes for a TZX data block.
#pragma once

#include "file_information/FileInformation.h"
#include "frame/GlobalTypes.h"
#include "pulses_information/SpectrumDataAndGapSectionAnalysed.h"
#include "velmarra/exports.h"

#include <string>

namespace PulsesInformation_ns::SpecificComputers_ns {

inline constexpr const char* notColourCodedCorrectlyMessage = "Pulses are not colour coded correctly for this";
inline constexpr const char* tooMuchDataMessage = "Too much data for TZX block 11 and 14";

class SpectrumCassettes : GlobalTypes_ns::copy_protected {
public:
    using PulseIterator = FileInformation_ns::FileInformation::PulseIterator;

    // Colour every wave of [begin, end) with the next data-bit colour: the first blue, stepping
    // forward (0To7), or the first red, stepping backward (7To0). "" on success; otherwise the
    // failure text, and no colour changes.
    virtual std::string CouplePulses0To7(PulseIterator begin, PulseIterator end) const = 0;
    virtual std::string CouplePulses7To0(PulseIterator begin, PulseIterator end) const = 0;

    // [begin, end) must hold a run of waves coloured in the bit-colour order (7To0: the first red,
    // stepping backward; 0To7: the first blue, stepping forward) followed by gap-coloured points up
    // to end. Fills the bytes (each byte's first wave is its most significant bit), the used bits
    // of the last byte, the means of the shorter and the longer waves, and the pause: startSeconds,
    // plus what the recorded data outlasts the played block (DataBlockTiming.h), plus the gap.
    // Throws std::runtime_error on failure; the outputs then hold partial values.
    virtual void AnalyseDataAndGapSection7To0(double startSeconds, PulseIterator begin, PulseIterator end,
                                              SpectrumDataAndGapSectionAnalysed& result,
                                              MeanWaveValuesData& shortWaves, MeanWaveValuesData& longWaves) const = 0;
    virtual void AnalyseDataAndGapSection0To7(double startSeconds, PulseIterator begin, PulseIterator end,
                                              SpectrumDataAndGapSectionAnalysed& result,
                                              MeanWaveValuesData& shortWaves, MeanWaveValuesData& longWaves) const = 0;

protected:
    ~SpectrumCassettes() = default;
};

extern SpectrumCassettes* const spectrumCassettes;

} // namespace PulsesInformation_ns::SpecificComputers_ns
