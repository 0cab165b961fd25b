// What the wave-means commands show: the histogram chart and the labels of each wave group.
#pragma once

#include "program/Exception.h"
#include "program/window/TuserInterface.h"
#include "velmarra/exports.h"

#include <exception>
#include <optional>
#include <string>

class QLabel;

namespace Commands_ns {

class UpdateDisplayMixIn {
protected:
    ~UpdateDisplayMixIn() = default;

    // The histogram shown, with one track-bar position a page.
    static void UpdateAnalysisChartDisplay();
    static void ShowShortWaveMeans(const PulsesInformation_ns::MeanWaveValuesData& waves);
    static void ShowMediumWaveMeans(const PulsesInformation_ns::MeanWaveValuesData& waves);
    static void ShowLongWaveMeans(const PulsesInformation_ns::MeanWaveValuesData& waves);

    // Runs the analysis, which answers the library's result text; the text is copied at once, before
    // the library's next call can reuse its buffer. A failure text, or a standard exception's text,
    // first shows the command's "Not found" labels and is then raised.
    template <typename Analysis>
    static void RunAnalysis(Analysis&& analysis, void (TuserInterface::*showNotFound)())
    {
        std::optional<std::string> failure;
        try {
            const std::string result = analysis();
            if (!result.empty()) {
                failure = result;
            }
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (failure) {
            (userInterface->*showNotFound)();
            throw Exception(*failure);
        }
    }

private:
    static void ShowWaveMeans(const PulsesInformation_ns::MeanWaveValuesData& waves, QLabel* frequency,
                              QLabel* lengthInSamples, QLabel* tStates, QLabel* quantity);
};

} // namespace Commands_ns
