#include "program/commands/ExtentionsMixIn.h"

#include "program/Exception.h"
#include "program/dialogs/UserInteraction.h"
#include "program/window/TuserInterface.h"

#include <string>

namespace Commands_ns {

QString ExtentionsMixIn::GetExtention(const QString& path)
{
    return path.right(3);
}

bool ExtentionsMixIn::IsTAPExtention(const QString& extention)
{
    return extention.compare(QStringLiteral("TAP"), Qt::CaseInsensitive) == 0;
}

void ExtentionsMixIn::OpenAndShowFile(CommandPattern_ns::WCharArrayNonMemRetExMessageCommand::Function function,
                                      const QString& path)
{
    // Copied at once: the library reuses its result buffer on its next call.
    const std::string result = function(reinterpret_cast<const char16_t*>(path.utf16()));
    if (!result.empty()) {
        userInterface->HideFileSummary();
        userInterface->ClearPulsesChart();
        throw Exception(result);
    }
    GetUserInteraction().Beep();
    userInterface->ShowOpenedFile(IsTAPExtention(GetExtention(path)));
}

} // namespace Commands_ns
