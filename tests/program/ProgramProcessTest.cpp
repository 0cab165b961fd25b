// The program as a process: how it reads its command line and how it ends when it cannot start.
#include "support/TemporaryDirectory.h"

#include <QFile>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using TestSupport_ns::TemporaryDirectory;

struct ProgramRun {
    int exitCode;
    QString standardError;
};

QString PathText(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// The settings of a run live in the test's own folder, never in the user's.
QString SettingsFolder(const TemporaryDirectory& folder)
{
    return PathText(folder.Path("config"));
}

QString SettingsFile(const TemporaryDirectory& folder)
{
    return SettingsFolder(folder) + QStringLiteral("/Vel Marra/Vel Marra.conf");
}

ProgramRun RunProgram(const QString& program, const QStringList& arguments, const TemporaryDirectory& folder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELMARRA_MESSAGES_TO_STDERR"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), SettingsFolder(folder));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("did not end")};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

TEST(ProgramProcess, EndsWithOneWhenItsLibraryIsMissing)
{
    TemporaryDirectory folder;
    const auto copy = folder.Path("Vel_Marra");
    std::filesystem::copy_file(VELMARRA_PROGRAM, copy);
    const ProgramRun run = RunProgram(PathText(copy), {}, folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.contains(QStringLiteral("Cannot load libVelMarra.so.\n"))) << run.standardError.toStdString();
    // No window was built, so there were no settings to keep.
    EXPECT_FALSE(QFile::exists(SettingsFile(folder)));
}

TEST(ProgramProcess, EndsWithOneWhenTheCommandLineFileFailsToOpen)
{
    TemporaryDirectory folder;
    const ProgramRun run = RunProgram(QStringLiteral(VELMARRA_PROGRAM), {QStringLiteral("/nonexistent/tape.xyz")}, folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.contains(QStringLiteral("Not a recognised file extention\n")))
        << run.standardError.toStdString();
}

TEST(ProgramProcess, WritesItsSettingsAlsoWhenTheCommandLineFileFailsToOpen)
{
    TemporaryDirectory folder;
    ASSERT_FALSE(QFile::exists(SettingsFile(folder)));
    const ProgramRun run = RunProgram(QStringLiteral(VELMARRA_PROGRAM), {QStringLiteral("/nonexistent/tape.xyz")}, folder);
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_TRUE(QFile::exists(SettingsFile(folder))) << run.standardError.toStdString();
    QSettings written(SettingsFile(folder), QSettings::IniFormat);
    EXPECT_EQ(written.value(QStringLiteral("Signature")).toString(), QString());
    EXPECT_EQ(written.value(QStringLiteral("Remove Phase Shift")).toString(), QStringLiteral("0"));
}

TEST(ProgramProcess, LeavesQtsOwnOptionsOutOfTheFilePath)
{
    TemporaryDirectory folder;
    // A file that is found only when the options are left out and the two halves of its name
    // joined again; it is not a CSW file inside, so the run ends with the reader's message.
    const std::string text = "These words are not a recorded tape.";
    const auto path = folder.WriteFile("not a tape.csw", TestSupport_ns::Bytes(text.begin(), text.end()));
    const QStringList halves = PathText(path).split(QStringLiteral(" a "));
    ASSERT_EQ(halves.size(), 2);
    const ProgramRun run = RunProgram(QStringLiteral(VELMARRA_PROGRAM),
                                      {QStringLiteral("-style"), QStringLiteral("fusion"), halves[0], QStringLiteral("a"),
                                       halves[1], QStringLiteral("-platform"), QStringLiteral("offscreen")},
                                      folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.contains(QStringLiteral("Doesn't appear to be a valid CSW file\n")))
        << run.standardError.toStdString();
}

} // namespace
