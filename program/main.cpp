// The program's entry: binds the analysis library, then builds, shows and runs the main window.
#include "program/Exception.h"
#include "program/ImportsHandlerImplementationForUI.h"
#include "program/QtUserInteraction.h"
#include "program/TuserInterface.h"

#include <QApplication>

#include <exception>

namespace {

constexpr int failureExitCode = 1;

} // namespace

int main(int argc, char* argv[])
{
    // The command line as given, before the application object takes its own options out.
    QStringList arguments;
    for (int argument = 0; argument < argc; ++argument) {
        arguments.append(QString::fromLocal8Bit(argv[argument]));
    }

    QApplication application(argc, argv);
    QtUserInteraction interaction(QtUserInteraction::MessagesToStandardErrorRequested());
    SetUserInteraction(&interaction);

    ImportsAndExports_ns::ImportsHandlerImplementationForUI binder;
    try {
        binder.LoadAndBindLibrary(ImportsAndExports_ns::ImportsHandlerImplementationForUI::LibraryBesideProgram());
    } catch (const std::exception&) {
        interaction.ShowMessage(EndingErrorText());
        return failureExitCode;
    }
    ImportsAndExports_ns::importsHandler = &binder;

    try {
        TuserInterface window(arguments);
        window.show();
        return application.exec();
    } catch (...) {
        interaction.ShowMessage(EndingErrorText());
    }
    return failureExitCode;
}
