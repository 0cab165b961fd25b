// The program's entry: binds the analysis library, then builds, shows and runs the main window.
#include "program/Exception.h"
#include "program/binding/ImportsHandlerImplementationForUI.h"
#include "program/dialogs/QtUserInteraction.h"
#include "program/window/TuserInterface.h"

#include <QApplication>

#include <exception>

namespace {

constexpr int failureExitCode = 1;

} // namespace

int main(int argc, char* argv[])
{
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
        // The command line without the options that the application object has taken (-style, -platform, ...).
        TuserInterface window(QApplication::arguments());
        window.show();
        return application.exec();
    } catch (...) {
        interaction.ShowMessage(EndingErrorText());
    }
    return failureExitCode;
}
