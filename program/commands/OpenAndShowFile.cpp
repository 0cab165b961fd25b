/*
 * Passes the path to the library as UTF-16 text. An empty result means success: the program beeps
 * and tells the window whether the file is a TAP file, judged by its last three characters.
 */
#include "program/commands/OpenAndShowFile.h"

#include "program/Exception.h"
#include "program/commands/ExtentionsMixIn.h"
#include "program/dialogs/UserInteraction.h"
#include "program/window/TuserInterface.h"

#include <string>

namespace Commands_ns {

void OpenAndShowFile(CommandPattern_ns::WCharArrayNonMemRetExMessageCommand::Function function, const QString& path)
{
    // Copied at once: the library reuses its result buffer on its next call.
    const std::string result = function(reinterpret_cast<const char16_t*>(path.utf16()));
    // Any non-empty text is a failure, so the summary and chart are cleared before the exception
    // leaves and no earlier file stays on show.
    if (!result.empty()) {
        userInterface->HideFileSummary();
        userInterface->ClearPulsesChart();
        throw Exception(result);
    }
    GetUserInteraction().Beep();
    userInterface->ShowOpenedFile(ExtentionsMixIn::IsTAPExtention(ExtentionsMixIn::GetExtention(path)));
}

} // namespace Commands_ns
