// The runs of colour that a decoder collects while it reads a range, and the framing that every
// decoder shares around its reading (DecodeAndSend):
//   - the runs are emptied on entry and again on every way out, so that no failure leaves runs
//     behind for a later decoding to paint at the wrong points;
//   - any failure of the reading, a standard exception or not, ends it and becomes the result
//     text ("" on success);
//   - the runs go to the program in one call from the range's first point: also after a failure
//     (sendDecoded: what was read before it is painted), or only on success (sendNothing).
// A failure of the program while it paints passes through (the runs are emptied all the same).
//
// A decoder holds one object as a member, so that its room is kept from one decoding to the next:
//     return runs.DecodeAndSend(begin, DecodedColourRuns::OnFailure::sendDecoded, [&] {
//         pulseQuerying->CheckPulsesRange(begin, end);
//         ...
//         runs.Append(startBitColour, 2);
//     });
#pragma once

#include "file_information/FileInformation.h"
#include "frame/GlobalTypes.h"
#include "frame/ResultMessage.h"
#include "velmarra/exports.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace PulsesInformation_ns {

class DecodedColourRuns : GlobalTypes_ns::copy_protected {
public:
    using PulseIterator = FileInformation_ns::FileInformation::PulseIterator;
    using Runs = std::vector<UserInterfaceFacade_ns::ColourAndLength>;

    enum class OnFailure { sendDecoded, sendNothing };

    template <typename Reading>
    std::string DecodeAndSend(PulseIterator start, OnFailure onFailure, Reading&& reading)
    {
        const EmptiedOnExit emptied(runs);
        std::string message;
        bool failed = true;
        try {
            reading();
            failed = false;
        } catch (const std::exception& error) {
            message = error.what();
        } catch (...) {
            message = ImportsAndExports_ns::unknownErrorMessage;
        }
        if (!failed || onFailure == OnFailure::sendDecoded) {
            Send(start);
        }
        return message;
    }

    // Room for this many runs, made before they are appended.
    void Reserve(std::size_t count) { runs.reserve(count); }
    // length consecutive points of one colour, after the runs appended so far.
    void Append(TColor colour, std::uint32_t length) { runs.push_back({colour, length}); }
    const Runs& GetRuns() const { return runs; }

private:
    // Empties the runs when built and when destroyed.
    class EmptiedOnExit : GlobalTypes_ns::copy_protected {
    public:
        explicit EmptiedOnExit(Runs& runs) : runs(runs) { runs.clear(); }
        ~EmptiedOnExit() { runs.clear(); }

    private:
        Runs& runs;
    };

    void Send(PulseIterator start) const;

    Runs runs;
};

} // namespace PulsesInformation_ns
