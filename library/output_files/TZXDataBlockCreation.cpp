#include "output_files/TZXDataBlockCreation.h"

#include <stdexcept>

namespace OutputFileCreation_ns {

void TZXDataBlockCreation::CreatePureDataBlock(const PulseIteratorsPair&, TZXFormat_ns::TZXFormat&) const
{
    throw std::logic_error("Data blocks are not written yet");
}

void TZXDataBlockCreation::CreateBlock11(const PulseIteratorsPair&, TZXFormat_ns::TZXFormat&) const
{
    throw std::logic_error("Data blocks are not written yet");
}

} // namespace OutputFileCreation_ns
