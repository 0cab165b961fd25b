// The program's opening of a pulse file.
#include "file_information/FileInformation.h"
#include "frame/ResultMessage.h"
#include "velmarra/exports.h"

#include <string>

namespace FileInformationProxy {

// Converts the file name with FileNameArgument and runs the store's opening inside
// AnswerWithResultText, which builds the reply from the opening's text.
const char* ProcessFileOpening(const char16_t* fileName)
{
    return ImportsAndExports_ns::AnswerWithResultText(
        [fileName] {
            return FileInformation_ns::fileInformation->ProcessFileOpening(
                ImportsAndExports_ns::FileNameArgument(fileName));
        });
}

} // namespace FileInformationProxy
