// The program's conversion of a WAV recording into a CSW file.
#include "frame/ResultMessage.h"
#include "output_files/CSWFileCreation.h"
#include "velmarra/exports.h"

namespace OutputFileCreation_ns::CSWFileCreationProxy {

const char* Create(const char16_t* wavFileName, std::int16_t lowFilter, std::int16_t highFilter, bool removePhaseShift,
                   const char16_t* signature)
{
    return ImportsAndExports_ns::AnswerWithResultText([&] {
        CSWFileCreation creation(
            CSWFileCreationConfiguration{wavFileName, {lowFilter, highFilter}, removePhaseShift, signature});
        return creation.Create();
    });
}

} // namespace OutputFileCreation_ns::CSWFileCreationProxy
