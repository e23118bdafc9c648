/*
 * Checks starting programs, finding them by name, the lock that allows one instance, and the
 * parallel loop. Small shell scripts stand in for programs and write the arguments they receive to
 * a file. As processes run on their own, the tests wait for such a file or a state instead of
 * assuming it is there at once.
 */
#include "ModInstallerDataCore/platform/Processes.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/InstanceLock.h"
#include "ModInstallerDataCore/platform/Parallel.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>

#include <atomic>
#include <csignal>

using namespace Platform;

namespace
{
// The mode is set after the content, because it takes away the right to write. The result is the
// path to start.
QString WriteProgram(const TestFolder& folder, const QString& name, const QByteArray& script)
{
    QFile::setPermissions(folder.Write(name, "#!/bin/sh\n" + script), QFile::ReadOwner | QFile::ExeOwner);
    return folder.Path(name);
}

// The text goes to another name first, so a test that sees "arguments" can read it complete. Both
// names are relative and need the program's folder as working directory.
const QByteArray RecordArguments = "printf '[%s]' \"$@\" > new; mv new arguments\n";
} // namespace

TEST(Processes, StartsAProgramWithoutAShellAndSeesItRun)
{
    const TestFolder folder;
    // The process id keeps the name apart from those of other test runs, which IsProcessRunning
    // could otherwise find.
    const QString name = QString("T%1.exe").arg(QCoreApplication::applicationPid());
    const QString program = WriteProgram(folder, name, RecordArguments + "while [ -e arguments ]; do sleep 0.05; done");
    EXPECT_FALSE(IsProcessRunning(name));

    // The path is given in lower case though the file is T….exe, so its spelling on disk has to be
    // looked up. A shell would expand $HOME and split at the semicolon.
    StartProcess(program.toLower(), {"a b", "$HOME; \"x\""}, folder.Path());
    ASSERT_TRUE(WaitUntil([&] { return FileExists(folder.Path("arguments")); }));
    EXPECT_EQ(folder.Read("arguments"), "[a b][$HOME; \"x\"]");
    // Neither the case nor a missing ".exe" may matter: chopped(4) removes exactly that ending.
    EXPECT_TRUE(IsProcessRunning(name.toLower().chopped(4)));

    // The script loops for as long as this file exists, so removing it is what ends the process.
    RemoveFile(folder.Path("arguments"));
    EXPECT_TRUE(WaitUntil([&] { return !IsProcessRunning(name); }));
    EXPECT_THROW(StartProcess(folder.Write("not executable", "text"), {}), IoError);
}

TEST(Processes, StartsAWindowsExecutableThroughWine)
{
    const TestFolder folder;
    WriteProgram(folder, "wine", RecordArguments);
    // The folder comes first in PATH, so the script named "wine" is found before a real one.
    qputenv("PATH", folder.Path().toUtf8() + ':' + qgetenv("PATH"));

    StartProcess(folder.Write("Game.exe", "MZ..."), {"-skipintro"}, folder.Path());
    ASSERT_TRUE(WaitUntil([&] { return FileExists(folder.Path("arguments")); }));
    EXPECT_EQ(folder.Read("arguments"), '[' + folder.Path("Game.exe").toUtf8() + "][-skipintro]");
}

TEST(InstanceLock, HasOneHolderWhoCanBeCalledAndOutlivesNoProcess)
{
    const TestProgramFolder program;
    const auto dieHoldingTheLock = [] {
        if (const auto lock = InstanceLock::TryAcquire("One"))
            std::raise(SIGKILL);
    };
    // The child dies while it holds the lock. Had it not got the lock, it would not have raised
    // the signal and this check would fail.
    EXPECT_EXIT(dieHoldingTheLock(), testing::KilledBySignal(SIGKILL), "");

    const auto one = InstanceLock::TryAcquire("One");
    const auto other = InstanceLock::TryAcquire("Other");
    ASSERT_TRUE(one && other);
    // A second attempt is refused even within the process that holds the lock.
    EXPECT_FALSE(InstanceLock::TryAcquire("One"));

    QStringList shown;
    one->OnShowRequested([&] { shown += "One"; });
    other->OnShowRequested([&] { shown += "Other"; });
    InstanceLock::AskHolderToShow("Other");
    EXPECT_TRUE(WaitUntil([&] { return !shown.isEmpty(); }));
    // Both holders listen, but only the one whose name was asked for may answer.
    EXPECT_EQ(shown, QStringList("Other"));
}

TEST(ParallelFor, RunsEveryItemOnceAndCarriesAnExceptionAcross)
{
    std::vector<std::atomic<int>> runs(1000);
    // The counters are atomic because four threads raise them. Each must end at exactly 1, which
    // rules out items left out as well as items run twice.
    ParallelFor(std::ssize(runs), 4, [&](qsizetype item) { ++runs[item]; });
    EXPECT_TRUE(std::ranges::all_of(runs, [](const auto& count) { return count == 1; }));

    // An exception that left a worker thread would end the whole process, so it has to be caught
    // there and thrown again in the caller.
    EXPECT_THROW(ParallelFor(1000, 4, [](qsizetype) { throw FormatError("failed"); }), FormatError);
}
