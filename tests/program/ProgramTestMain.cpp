// Program tests run with an application object, a settings folder of their own, the built
// library bound as the program binds it, and a scripted user in place of the dialogs.
#include "program/binding/ImportsHandlerImplementationForUI.h"
#include "tests/program/dialogs/ScriptedUserInteraction.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

ScriptedUserInteraction interaction;

} // namespace

ScriptedUserInteraction& Interaction()
{
    return interaction;
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);

    // A child process of a settings test names the folder it shares with its parent.
    QTemporaryDir ownSettings;
    const QString settingsFolder = qEnvironmentVariableIsEmpty("VELMARRA_TEST_SETTINGS")
                                       ? ownSettings.path()
                                       : qEnvironmentVariable("VELMARRA_TEST_SETTINGS");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder);

    ImportsAndExports_ns::ImportsHandlerImplementationForUI binder;
    try {
        binder.LoadAndBindLibrary(VELMARRA_LIBRARY);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    ImportsAndExports_ns::importsHandler = &binder;
    SetUserInteraction(&interaction);
    return RUN_ALL_TESTS();
}
