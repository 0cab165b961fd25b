// Rewrites the samples of a recording into its clone with every half-wave shifted in phase.
#pragma once

#include "frame/GlobalTypes.h"
#include "frame/ImportsHandlerForDLL.h"
#include "sound_devices/SamplesInputWithCloningInterface.h"

#include <memory>

namespace OutputFileCreation_ns {

class RemovePhaseShiftFromSamplesFile : GlobalTypes_ns::copy_protected {
public:
    using StepProgressBarType = ImportsAndExports_ns::ImportsHandlerForDLLMixIn::StepProgressBarType;

    // The input stands at its first sample and its clone is open with its header written. Every
    // sample is written to the clone once; stepProgressBar is called once per whole percent of
    // samples written, 100 times in all.
    virtual void RemovePhaseShift(SoundDevices_ns::SamplesInputWithCloningInterface& samplesInput, double phase,
                                  StepProgressBarType stepProgressBar) = 0;
    virtual ~RemovePhaseShiftFromSamplesFile() = default;

protected:
    RemovePhaseShiftFromSamplesFile() = default;
};

std::unique_ptr<RemovePhaseShiftFromSamplesFile> NewRemovePhaseShiftFromSamplesFile();

} // namespace OutputFileCreation_ns
