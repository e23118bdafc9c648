#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/formats/Arguments.h"
#include "ModInstallerDataCore/formats/InstallationCheck.h"
#include "ModInstallerDataCore/formats/InstallationSettings.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Parallel.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"

#include <QRegularExpression>

namespace Helpers = ModInstallerDataCore::Helpers;

TEST(Arguments, TellsSwitchesFromPaths)
{
    const TestFolder folder;
    const QString package = folder.Write("My=Mod.k3", "");
    // Only this file, whose name holds a "\", is there.
    const QString backslashed = folder.Write("In/..\\Mod=1.k3", "");
    const Arguments arguments({"-Game=kv5", "--saves", "/Language=\"a=B\"", "-game=kv6", "-empty=", "Loose.k3", package,
                               "/Missing/Preset.k3p", backslashed});
    QStringList parsed;
    for (const auto& [key, value] : arguments)
        parsed += key + " -> " + value;

    EXPECT_THAT(parsed, testing::ElementsAre("game -> kv5", "saves -> true", "language -> a=B", "empty -> ",
                                             "loose.k3 -> true", package.toLower() + " -> true",
                                             "/missing/preset.k3p -> true", backslashed.toLower() + " -> true"));
    EXPECT_EQ(arguments["GAME"], "kv5");
    EXPECT_EQ(arguments["scripts"], std::nullopt);
}

TEST(Logging, WritesWholeEntriesFromManyThreadsAndKeepsTheLastCrash)
{
    const TestProgramFolder program;
    Platform::ParallelFor(100, 4, [](qsizetype) { Logging::Write("Korväth"); });
    const QString log = QString::fromUtf8(Platform::ReadFile(Logging::CurrentLogFile()));
    EXPECT_TRUE(log.contains(QRegularExpression(R"(\A(\d\d:\d\d:\d\d -> Korväth\r\n){100}\z)")));
    EXPECT_TRUE(Logging::CurrentLogFile().contains(QRegularExpression(R"(/logs/\d{4}-\d\d-\d\d\.log$)")));

    EXPECT_EQ(Logging::ReadException(), "");
    Logging::WriteException("first");
    Logging::WriteException("second");
    EXPECT_EQ(Logging::ReadException(), "second");

    Helpers::UseProgramFolder(program.Path("missing"));
    Logging::Write("nowhere");
    EXPECT_FALSE(Platform::FolderExists(program.Path("missing")));
}

TEST(Logging, KeepsTextsFromOutsideWithinTheirLine)
{
    const TestProgramFolder program;
    const QString forged = "sky.xml\r\n12:00:00 -> Installed.\n\x1B[2J\x1B]0;title\x07\r\u0085\u2028\tend"
                           "\u202Egnp.k3\u2066\u2069\u200F\u061C";
    Logging::Write("Target " + forged);
    Logging::WriteFailure("Can't read " + forged, "IoError: " + forged);
    Logging::Write(QString(Logging::LongestLine, u'a') + "b");

    // Only the program's own line breaks remain, and only entries begin with a time.
    QString log = QString::fromUtf8(Platform::ReadFile(Logging::CurrentLogFile()));
    log.replace(QRegularExpression(R"(^\d\d:\d\d:\d\d -> )", QRegularExpression::MultilineOption), "> ");
    const QString shown = R"(sky.xml\r\n12:00:00 -> Installed.\n\x1B[2J\x1B]0;title\x07\r\x85\u2028)" +
                          QString("\tend") + R"(\u202Egnp.k3\u2066\u2069\u200F\u061C)";
    EXPECT_THAT(log.split("\r\n"),
                testing::ElementsAre("> Target " + shown, "> Can't read " + shown,
                                     "DEV NOTE: This exception was not shown! Catched by try-catch block!",
                                     "IoError: " + shown, "> " + QString(Logging::LongestLine, u'a') + "...", ""));
}

TEST(VerifyStruct, EndsTheProcessWhenTheInstallationIsIncomplete)
{
    const TestProgramFolder program;
    Helpers::VerifyStruct(true);
    EXPECT_EXIT(Helpers::VerifyStruct(false), testing::ExitedWithCode(0), "Main data file doesn't exist!");
    Platform::RemoveFolderTree(program.Path("bin"));
    EXPECT_EXIT(Helpers::VerifyStruct(false), testing::ExitedWithCode(0), "Bad folder structure.");
}

TEST(InstallationSettings, AreReadOrEmptyAndNoSecretIsLogged)
{
    const TestProgramFolder program;
    const auto load = [&](const QByteArray& content) {
        program.Write("bin/Installation.xml", "<Installation>" + content + "</Installation>");
        return InstallationSettings::Load();
    };
    EXPECT_EQ(InstallationSettings::Load().UpdateServer, "");

    const auto settings = load("<UpdateServer> https://localhost/ </UpdateServer><IssuerIds><Id>a</Id><Id/></IssuerIds>"
                               "<SyncPassphrase>" +
                               QByteArray("4b").repeated(32) + "</SyncPassphrase>");
    EXPECT_EQ(settings.UpdateServer, "https://localhost/");
    EXPECT_EQ(settings.IssuerIds, QStringList("a"));
    EXPECT_EQ(settings.SyncPassphrase, QByteArray(32, 'K'));

    EXPECT_EQ(load("<SyncPassphrase>c0ffee</SyncPassphrase>").SyncPassphrase, "");
    EXPECT_EQ(load("<PackagePassword>c0ffee").PackagePassword, "");
    EXPECT_THAT(program.Log(), HasText("Installation.xml cannot be read."));
    EXPECT_THAT(program.Log(), testing::Not(HasText("c0ffee")));
}
