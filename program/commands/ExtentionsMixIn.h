// The file-kind test and the shared steps of the pulse-file opening commands.
#pragma once

#include "program/commands/WCharArrayNonMemRetExMessageCommand.h"

#include <QString>

namespace Commands_ns {

class ExtentionsMixIn {
protected:
    ~ExtentionsMixIn() = default;

    // The last three characters of a path; no dot is looked for.
    static QString GetExtention(const QString& path);
    static bool IsTAPExtention(const QString& extention);

    // Opens the file in the library and shows it; a failure clears the summary and the chart and
    // leaves as the program's error.
    static void OpenAndShowFile(CommandPattern_ns::WCharArrayNonMemRetExMessageCommand::Function function,
                                const QString& path);
};

} // namespace Commands_ns
