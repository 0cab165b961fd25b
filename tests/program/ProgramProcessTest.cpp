// The program as a process: how it ends when it cannot start.
#include "support/TemporaryDirectory.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int exitCode;
    QString standardError;
};

ProgramRun RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELMARRA_MESSAGES_TO_STDERR"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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
    TestSupport_ns::TemporaryDirectory folder;
    const auto copy = folder.Path("Vel_Marra");
    std::filesystem::copy_file(VELMARRA_PROGRAM, copy);
    const ProgramRun run = RunProgram(QString::fromStdString(copy.string()), {});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.contains(QStringLiteral("Cannot load libVelMarra.so.\n"))) << run.standardError.toStdString();
}

TEST(ProgramProcess, EndsWithOneWhenTheCommandLineFileFailsToOpen)
{
    const ProgramRun run = RunProgram(QStringLiteral(VELMARRA_PROGRAM), {QStringLiteral("/nonexistent/tape.xyz")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.contains(QStringLiteral("Not a recognised file extention\n")))
        << run.standardError.toStdString();
}

} // namespace
