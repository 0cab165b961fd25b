/*
 * Declares the final implementation of SpectrumCassettes. It has two pulse-coupling methods named
 * for the two bit orders, 0 to 7 and 7 to 0, each returning a string. It also has two section
 * analysers, one per bit order, that fill a SpectrumDataAndGapSectionAnalysed plus one
 * MeanWaveValuesData for short waves and one for long waves.
 */
#pragma once

#include "pulses_information/SpectrumCassettes.h"

namespace PulsesInformation_ns::SpecificComputers_ns {

class SpectrumCassettesImplementation final : public SpectrumCassettes {
public:
    std::string CouplePulses0To7(PulseIterator begin, PulseIterator end) const override;
    std::string CouplePulses7To0(PulseIterator begin, PulseIterator end) const override;
    void AnalyseDataAndGapSection7To0(double startSeconds, PulseIterator begin, PulseIterator end,
                                      SpectrumDataAndGapSectionAnalysed& result, MeanWaveValuesData& shortWaves,
                                      MeanWaveValuesData& longWaves) const override;
    void AnalyseDataAndGapSection0To7(double startSeconds, PulseIterator begin, PulseIterator end,
                                      SpectrumDataAndGapSectionAnalysed& result, MeanWaveValuesData& shortWaves,
                                      MeanWaveValuesData& longWaves) const override;
};

} // namespace PulsesInformation_ns::SpecificComputers_ns
