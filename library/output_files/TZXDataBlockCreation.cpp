/*
 * Turns a coloured pulse range into a TZX data block. AnalysedSection runs the Spectrum
 * data-and-gap analysis on the pulses, then copies its bytes, bit pulse lengths and pause into the
 * block parameters, which TZXFormat serialises and appends. For block 0x11, the carrier pulses and
 * the two sync pulses in front of the data are first counted and converted to T-state lengths. The
 * time gained or lost by that conversion is passed to the analysis as its start seconds, so the
 * block's total playing time still follows the recording.
 */
#include "output_files/TZXDataBlockCreation.h"

#include "file_information/FileInformation.h"
#include "file_information/GetTStatesPerSample.h"
#include "output_files/TStatesField.h"
#include "pulses_information/DataBlockTiming.h"
#include "pulses_information/LengthSums.h"
#include "pulses_information/MeanValueFinding.h"
#include "pulses_information/PulseColours.h"
#include "pulses_information/PulseFinding.h"
#include "pulses_information/SpectrumCassettes.h"
#include "pulses_information/TimeQuerying.h"

#include <stdexcept>

namespace OutputFileCreation_ns {

namespace {

using PulsesInformation_ns::MeanWaveValuesData;
using PulsesInformation_ns::SkipColouredPulses;
using PulsesInformation_ns::SpecificComputers_ns::SpectrumDataAndGapSectionAnalysed;
using TZXFormat_ns::TZXBlock11Parameters;
using TZXFormat_ns::TZXBlock14Parameters;

constexpr const char* tooManyCarrierPulsesMessage = "Number of carrier tone pulses more than 65535";
constexpr const char* syncPulsesNot2Message = "Number of sync. pulses is not 2";
constexpr const char* pilotOrSyncTooLongMessage = "Pulse length too long for chunk 11";
constexpr const char* pauseTooLongMessage = "Pause after the data is longer than 65535 milliseconds";

// Both limits are the largest 16-bit field value, because the pilot count and the pause are
// written in 16 bits.
constexpr std::int32_t mostCarrierPulses = TZXFormat_ns::largestWordField;
constexpr std::int32_t syncPulses = 2;
constexpr std::int32_t longestPauseMilliseconds = TZXFormat_ns::largestWordField;

// A data section and its gap as the analysis reads them; startSeconds is added to the pause.
struct AnalysedSection {
    // Filled by the analysis in the constructor. FillDataFields moves dataBytes out of it, so call
    // FillDataFields once per object.
    SpectrumDataAndGapSectionAnalysed section;
    MeanWaveValuesData shorterWaves{};
    MeanWaveValuesData longerWaves{};

    AnalysedSection(double startSeconds, const TZXDataBlockCreation::PulseIteratorsPair& range)
    {
        PulsesInformation_ns::SpecificComputers_ns::spectrumCassettes->AnalyseDataAndGapSection7To0(
            startSeconds, range.first, range.second, section, shorterWaves, longerWaves);
    }

    // One pulse of a bit is half a wave of its group: the pulse the format plays twice a bit.
    // A pause below 0 (the block plays longer than the recording) becomes no pause.
    void FillDataFields(TZXBlock14Parameters& parameters)
    {
        // The check comes before any field is set, so a throw leaves the parameters untouched and
        // the bytes still in section.
        if (section.pauseMilliseconds > longestPauseMilliseconds) {
            throw std::runtime_error(pauseTooLongMessage);
        }
        parameters.dataBytes = std::move(section.dataBytes);
        parameters.usedBitsInLastByte = section.usedBitsInLastByte;
        // Half of a wave short enough to be analysed: far within 16 bits.
        parameters.zeroBitPulseLength =
            static_cast<std::uint16_t>(PulsesInformation_ns::DataBitPulseTStates(shorterWaves));
        parameters.oneBitPulseLength = static_cast<std::uint16_t>(PulsesInformation_ns::DataBitPulseTStates(longerWaves));
        // After clamping, the pause lies in 0..65535, so the low 16 bits that the format writes
        // hold all of it.
        parameters.pauseMilliseconds = section.pauseMilliseconds < 0 ? 0 : section.pauseMilliseconds;
    }
};

} // namespace

void TZXDataBlockCreation::CreatePureDataBlock(const PulseIteratorsPair& range, TZXFormat_ns::TZXFormat& tzxFormat) const
{
    // No pilot or sync pulses are rounded ahead of this data, so no time is carried into the
    // pause.
    AnalysedSection analysed(0.0, range);
    TZXBlock14Parameters parameters;
    analysed.FillDataFields(parameters);
    tzxFormat.WritePureDataBlock(parameters);
}

// The pilot and sync pulses are played at lengths rounded to whole T-states; the time by which
// the recording outlasts them (negative when they play longer) is handed on to the pause.
void TZXDataBlockCreation::CreateBlock11(const PulseIteratorsPair& range, TZXFormat_ns::TZXFormat& tzxFormat) const
{
    const auto [begin, end] = range;
    // The run of carrier-coloured pulses from begin is the pilot tone; its length is both the
    // pulse count and the offset to the sync pulses.
    const std::int32_t carrierPulses = SkipColouredPulses(begin, end, PulsesInformation_ns::carrierToneColour);
    if (carrierPulses > mostCarrierPulses) {
        throw std::runtime_error(tooManyCarrierPulsesMessage);
    }
    const auto sync = begin + carrierPulses;
    // The run of sync colour must be exactly two pulses long: a single sync pulse, or a third one
    // before the data, fails.
    if (SkipColouredPulses(sync, end, PulsesInformation_ns::dataStartMarkColour) != syncPulses) {
        throw std::runtime_error(syncPulsesNot2Message);
    }

    const double tStatesPerSample = FileInformation_ns::GetTStatesPerSample();
    const double samplingRate = FileInformation_ns::fileInformation->GetSamplingRate();
    const double meanCarrierPulse = PulsesInformation_ns::meanValueFinding->FindMeanPulseLength({begin, sync});
    // The pilot length is the mean carrier pulse in samples times T-states per sample. For
    // example, 10.2 samples at 79.0 T-states per sample gives 805.8 before it becomes a
    // whole-T-state field.
    const std::uint16_t pilotPulse = TStatesField(meanCarrierPulse * tStatesPerSample, pilotOrSyncTooLongMessage);
    // The residue is in seconds: the carrier samples as recorded, minus the samples the written
    // tone lasts (pilot × count ÷ T-states per sample), divided by the sampling rate. For example,
    // 3000 recorded samples against 2990 played gives 10/44100 s at 44100 Hz.
    double residue = (static_cast<double>(PulsesInformation_ns::SumPulseLengthsInFull(begin, sync)) -
                      static_cast<double>(pilotPulse) * carrierPulses / tStatesPerSample) /
                     samplingRate;

    // Sync pulse durations are taken in seconds and scaled by T-states per second, not per sample.
    const double firstSyncSeconds = PulsesInformation_ns::timeQuerying->GetPulseTime(sync);
    const double secondSyncSeconds = PulsesInformation_ns::timeQuerying->GetPulseTime(sync + 1);
    const std::uint16_t firstSync =
        TStatesField(firstSyncSeconds * FileInformation_ns::tStatesPerSecond, pilotOrSyncTooLongMessage);
    const std::uint16_t secondSync =
        TStatesField(secondSyncSeconds * FileInformation_ns::tStatesPerSecond, pilotOrSyncTooLongMessage);
    // The sync rounding is added to the carrier residue. Each term is negative when the written
    // length plays longer than the recorded pulse.
    residue += (firstSyncSeconds + secondSyncSeconds) -
               (static_cast<double>(firstSync) + secondSync) / FileInformation_ns::tStatesPerSecond;

    // The data starts after the two sync pulses, and the combined residue becomes the analysis's
    // start seconds.
    AnalysedSection analysed(residue, {sync + syncPulses, end});
    TZXBlock11Parameters parameters;
    analysed.FillDataFields(parameters);
    // After the check against mostCarrierPulses the count is in 0..65535, so the format's
    // low-16-bit write keeps it whole.
    parameters.pilotToneLength = static_cast<std::uint32_t>(carrierPulses);
    parameters.pilotPulseLength = pilotPulse;
    parameters.firstSyncPulseLength = firstSync;
    parameters.secondSyncPulseLength = secondSync;
    tzxFormat.WriteTurboSpeedDataBlock(parameters);
}

} // namespace OutputFileCreation_ns
