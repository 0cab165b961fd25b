// Converts the WAV files that the user chooses into CSW files beside them, one library call per
// file. Only one instance of the program converts at a time: the batch holds a lock named after
// the application's title.
#pragma once

#include "platform/NamedMutex.h"
#include "program/binding/ImportsHandlerForUI.h"
#include "program/commands/Command.h"

#include <QString>

#include <cstdint>
#include <string>

namespace Commands_ns {

class OpenWAVFilesCommand final : public CommandPattern_ns::Command {
public:
    using Function = ImportsAndExports_ns::ImportsHandlerForUI::CSWFileCreationCreateFunctionType;

    explicit OpenWAVFilesCommand(Function function) : function(function) {}

    void Execute() override;

    // The name of the conversion lock: the title of the running program's file.
    static std::string GetApplicationTitle();
    // A program file's name without its extension, every character after the first in lower case.
    static std::string TitleOfProgramFile(const QString& path);
    static std::int16_t GetLowFrequencyFilter();
    static std::int16_t GetHighFrequencyFilter();

private:
    void AcquireConversionMutex();
    void ReleaseConversionMutex();
    // Converts each file in turn; the first failure ends the batch.
    void ConvertFiles(const QStringList& files);

    // Held only while a batch runs.
    Platform_ns::NamedMutex conversionMutex;
    Function function;
};

} // namespace Commands_ns
