// The TZX writer: keeps at most one TZX file open and appends blocks made from coloured ranges of
// the opened pulse file or from plain commands.
#pragma once

#include "file_information/FileInformation.h"
#include "frame/GlobalTypes.h"

#include <string>

namespace OutputFileCreation_ns {

// Every operation answers "" on success, otherwise the failure text.
class TZXFileCreation : GlobalTypes_ns::copy_protected {
public:
    using PulseIteratorsPair = FileInformation_ns::FileInformation::PulseIteratorsPair;

    // The name's bytes are the path, used unchanged.
    virtual std::string ProcessFileOpening(const std::string& fileName) = 0;
    virtual std::string CloseFile() = 0;
    virtual std::string WriteGap(const PulseIteratorsPair& range) = 0;
    virtual std::string WritePureTone(const PulseIteratorsPair& range) = 0;
    virtual std::string WriteSequenceOfPulses(const PulseIteratorsPair& range) = 0;
    virtual std::string WritePureData(const PulseIteratorsPair& range) = 0;
    virtual std::string WriteBlock11(const PulseIteratorsPair& range) = 0;
    virtual std::string WriteTextDescription(const std::string& text) = 0;
    // These four close the file when they fail.
    virtual std::string WriteStopTheTape() = 0;
    virtual std::string WriteStop48K() = 0;
    virtual std::string WriteLowSignalLevel() = 0;
    virtual std::string WriteHighSignalLevel() = 0;

protected:
    ~TZXFileCreation() = default;
};

extern TZXFileCreation* const tzxFileCreation;

} // namespace OutputFileCreation_ns
