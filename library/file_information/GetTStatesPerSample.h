// T-states (cycles of the 3.5 MHz clock that TZX timings count in) per sample of the opened file.
#pragma once

namespace FileInformation_ns {

inline constexpr double tStatesPerSecond = 3500000.0;

// Read from the store's sampling rate at every call.
double GetTStatesPerSample();

} // namespace FileInformation_ns
