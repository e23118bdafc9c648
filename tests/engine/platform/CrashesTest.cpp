/*
 * Crashes a child process in five ways and checks what the crash handler leaves behind: a message
 * on standard error, a fresh report, a line added to the log and a started command. The handler is
 * installed inside the death test's statement, so the test process itself keeps its own behaviour.
 */
#include "ModInstallerDataCore/platform/Crashes.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/support/TestFolder.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

namespace
{
TEST(CrashesDeathTest, AreLoggedAndStartTheCommand)
{
    // The exceptions leave a thread's function, which ends in std::terminate without any catch. A
    // plain std::terminate must be reported as such and not as the SIGABRT that commonly follows
    // it.
    const std::pair<void (*)(), const char*> crashes[] = {
        {[] { std::thread([] { throw FormatError("Lost in a worker"); }).join(); }, "FormatError: Lost in a worker"},
        // An exception's text may name a file from outside, which must not forge a line or steer a terminal.
        {[] { std::thread([] { throw IoError("Cannot read a\r\n12:00:00 -> b\x1B[2J"); }).join(); },
         R"(IoError: Cannot read a\r\n12:00:00 -> b\x1B[2J)"},
        {[] { std::terminate(); }, "std::terminate"},
        {[] { std::raise(SIGSEGV); }, "Fatal signal SIGSEGV"},
        {[] { std::abort(); }, "Fatal signal SIGABRT"},
    };
    for (const auto& [crash, cause] : crashes)
    {
        const TestFolder folder;
        // The log's earlier line must survive, whereas the long run of '#' must be gone: a report
        // merely written over its start would still end with '#'.
        const Platform::CrashPlan plan{.LogFile = folder.Write("run.log", "Earlier\r\n"),
                                       .ReportFile = folder.Write("report.log", QByteArray(100'000, '#')),
                                       .Command = {"/usr/bin/touch", folder.Path("was started")}};
        EXPECT_EXIT((Platform::HandleCrashes(plan), crash()), testing::ExitedWithCode(0), testing::HasSubstr(cause));

        const QByteArray report = folder.Read("report.log");
        EXPECT_TRUE(report.startsWith(cause) && !report.endsWith('#')) << report.toStdString();
        EXPECT_THAT(folder.Read("run.log").toStdString(),
                    testing::AllOf(testing::ContainsRegex("^Earlier\r\n[0-2][0-9]:[0-5][0-9]:[0-5][0-9] -> "),
                                   testing::EndsWith(report.toStdString())));
        // The command may still be starting when the child has exited, hence the wait.
        EXPECT_TRUE(WaitUntil([&] { return Platform::FileExists(folder.Path("was started")); }));
    }
}
} // namespace
