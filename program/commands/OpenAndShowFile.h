// The steps that the two pulse-file opening commands share.
#pragma once

#include "program/commands/WCharArrayNonMemRetExMessageCommand.h"

#include <QString>

namespace Commands_ns {

// Opens the file in the library and shows it; a failure clears the summary and the chart and
// leaves as the program's error.
void OpenAndShowFile(CommandPattern_ns::WCharArrayNonMemRetExMessageCommand::Function function, const QString& path);

} // namespace Commands_ns
