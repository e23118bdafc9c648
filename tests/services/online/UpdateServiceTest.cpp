/*
 * Runs updates of a temporary program folder against a test server and compares the folder before
 * and after. The fixture installs two old files, records the folder's contents and publishes one
 * archive for the edition KV5 and one for MI. Tests then change single answers of the server, call
 * Update, and check the outcome, the requests, the reported progress and the files on disk. The
 * last test leaves the service aside and calls the downloader directly with a size limit of its
 * own.
 */
#include "ModInstallerData/controller/updater/UpdateService.h"

#include "ModInstallerData/controller/updater/FileDownloader.h"

#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/formats/ZipWriter.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"
#include "tests/support/peers/UpdateServer.h"

#include <QFileInfo>

using Outcome = UpdateService::Outcome;

namespace
{
class Updates : public testing::Test
{
protected:
    Updates()
    {
        // The old program is made executable so that tests can see whether its replacement, or the
        // restored file, is executable too.
        QFile::setPermissions(program.Write("bin/Program", "old program"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        program.Write("ModifiedFilesKV5/Mod.k3", "old mod");
        // Taken after both files are written, because this is the state that a failed run has to
        // leave behind.
        before = ProgramFiles();
        server.Publish("KV5", {{"ModifiedFilesKV5\\Mod.k3", "new mod"}});
        server.Publish("MI", {{"bin\\Program", QByteArray("new program").repeated(10'000)}, {"Readme.txt", "added"}});
    }

    QMap<QString, QString> ProgramFiles() const
    {
        QMap<QString, QString> files = FolderContents(program.Path());
        // A run writes to the log, so the log files would differ from `before` even when no
        // program file was touched.
        files.removeIf([](auto file) { return file.key().startsWith("logs/"); });
        return files;
    }

    Outcome Update(const std::function<bool()>& isCancelled = [] { return false; })
    {
        // Both lists grow together, so an index found in one gives the matching value in the
        // other. They are not cleared between two calls within one test.
        const auto progress = [this](double percent, const QString& status) {
            percents << percent;
            statuses << status;
        };
        return service.Update(GameType::KV5, {program.Path("Backups/now"), "Down", "Unpack", progress, isCancelled});
    }

    const TestProgramFolder program;
    UpdateServer server;
    // Has to be declared after the server, whose address it takes while the fixture is being
    // built.
    UpdateService service{server.BaseAddress()};
    QMap<QString, QString> before;
    QList<double> percents;
    QStringList statuses;
};
} // namespace

TEST_F(Updates, OnlyTheExactVersionIsTheLatest)
{
    EXPECT_TRUE(service.IsLatestVersion());
    // The current version followed by a line break already counts as a different one, so the
    // comparison covers the whole answer.
    server.Serve("/uota4/milast", {ModInstallerDataCore::Helpers::ProgramVersion.toUtf8() + '\n'});
    EXPECT_FALSE(service.IsLatestVersion());
}

TEST_F(Updates, GoFromTheCheckToTheReplacedFiles)
{
    server.Serve("/uota4/changelog/KV5,MI", {"[b]News[/b]"});
    EXPECT_EQ(service.FindUpdates(GameType::KV5), "[b]News[/b]");
    EXPECT_EQ(ProgramFiles(), before);

    // Without a stated length there is no total to show: the status of KV5.zip has no " / " and
    // its percentage stays 0. MI.zip keeps its length, so the first 100 percent belongs to it.
    server.Deliver("/files/KV5.zip", HttpsServer::Delivery::WithoutLength);
    ASSERT_EQ(Update(), Outcome::Updated);
    // Readme.txt is new and replaces nothing, hence the backup holds just the two old files.
    EXPECT_THAT(ProgramFiles().keys(),
                testing::UnorderedElementsAre("bin/Program", "ModifiedFilesKV5/Mod.k3", "Readme.txt",
                                              "Backups/now/bin/Program", "Backups/now/ModifiedFilesKV5/Mod.k3"));
    EXPECT_EQ(program.Read("ModifiedFilesKV5/Mod.k3"), "new mod");
    EXPECT_EQ(program.Read("Backups/now/bin/Program"), "old program");
    EXPECT_TRUE(QFileInfo(program.Path("bin/Program")).isExecutable());
    EXPECT_EQ(service.FindUpdates(GameType::KV5), std::nullopt);

    const QString withoutLength = statuses.filter("Down\r\nKV5.zip | ").at(0);
    EXPECT_THAT(withoutLength, testing::Not(HasText(" / ")));
    EXPECT_EQ(percents.at(statuses.indexOf(withoutLength)), 0);
    EXPECT_THAT(statuses.at(percents.indexOf(100)), testing::AllOf(HasText("Down\r\nMI.zip | "), HasText(" / ")));
    EXPECT_EQ(statuses.last(), "Unpack\r\nMI.zip");
}

// Readme.txt and the KV2 file have rules but are absent from the folder, and neither is added. The
// KV5 file is present but has no rule, so it moves to the backup, even though it is marked as
// optional. bin/Program isn't listed here and stays.
TEST_F(Updates, WhatTheUserLeftOutIsCurrentAndAFileWithoutARuleIsRetired)
{
    server.Publish("KV5", {});
    server.Serve("/uota4/update/MI", {R"(<ModInstallerUOTA><DownloadRules>
        <Rule ZIP="MI.zip"><File>Readme.txt</File><File>ModifiedFilesKV2\Mod.k3</File></Rule></DownloadRules><Files>
        <File Name="Readme.txt" MD5="0" Optional="true"/><File Name="ModifiedFilesKV2\Mod.k3" MD5="0"/>
        <File Name="ModifiedFilesKV5\Mod.k3" MD5="0" Optional="true"/></Files></ModInstallerUOTA>)"});
    ASSERT_EQ(Update(), Outcome::Updated);
    // The keys of a QMap are sorted by character code, which puts "Backups" before "bin" and
    // allows an ordered match.
    EXPECT_THAT(ProgramFiles().keys(), testing::ElementsAre("Backups/now/ModifiedFilesKV5/Mod.k3", "bin/Program"));
}

TEST_F(Updates, AWrongMd5IsTriedThreeTimesAndChangesNothing)
{
    // KV5.zip is still served correctly, so the unchanged folder also shows that one good archive
    // isn't applied when the other fails.
    server.Serve("/files/MI.zip", {"something else"});
    EXPECT_EQ(Update(), Outcome::DownloadFailed);
    EXPECT_EQ(server.RequestsFor("/files/MI.zip").size(), 3);
    EXPECT_EQ(ProgramFiles(), before);
}

TEST_F(Updates, ACancelEndsEvenASilentDownloadAndChangesNothing)
{
    // A cancel that is seen at the start gives Cancelled, whereas one during a transfer is
    // reported as DownloadFailed.
    EXPECT_EQ(Update([] { return true; }), Outcome::Cancelled);

    server.Deliver("/files/MI.zip", HttpsServer::Delivery::Stalled);
    // The bar after the name appears in download statuses and not in those for unpacking, so the
    // cancel takes effect once MI.zip has reported progress.
    EXPECT_EQ(Update([&] { return !statuses.filter("MI.zip | ").isEmpty(); }), Outcome::DownloadFailed);
    // Covers both runs: the first never asked for the archive, and the second did not try again
    // after the cancel.
    EXPECT_EQ(server.RequestsFor("/files/MI.zip").size(), 1);
    EXPECT_EQ(ProgramFiles(), before);
}

TEST_F(Updates, AFailureWhileUnpackingPutsEveryFileBack)
{
    ZipWriter damaged;
    damaged.Add("Readme.txt", "added");
    // Stored without compression, so that the text can be found in the archive's bytes and changed
    // below. The checksum then no longer fits. Readme.txt comes first, so undoing the run includes
    // removing a file that was newly added.
    damaged.Add("bin/Program", "checksummed", ZipWriter::Method::Store);
    server.ServeArchive("MI", damaged.ToBytes().replace("checksummed", "CHECKSUMMED"));
    EXPECT_THROW(Update(), FormatError);
    EXPECT_EQ(ProgramFiles(), before);
    EXPECT_TRUE(QFileInfo(program.Path("bin/Program")).isExecutable());
}

// Tries each name in three places: the published file list, the ZIP attribute of a rule and an
// entry inside an archive. The missing "Backuping" in the log shows that the run ends before the
// backup starts.
TEST_F(Updates, ANameThatLeadsOutFailsTheRunBeforeAnythingMoves)
{
    const TestFolder outside;
    const QString victim = outside.Write("victim", "untouched");
    // Leads to the victim by way of the parent folder, which works because both test folders lie
    // side by side.
    const QString upwards = "..\\" + QFileInfo(outside.Path().chopped(1)).fileName() + "\\victim";
    for (const QString& name : {upwards, victim, "Z:" + victim})
    {
        SCOPED_TRACE(name.toStdString());
        server.Publish("MI", {{name, "planted"}});
        EXPECT_THROW(Update(), FormatError);

        server.Serve("/uota4/update/MI", {"<ModInstallerUOTA><DownloadRules><Rule ZIP='" + name.toUtf8() +
                                          "'><File>a</File></Rule></DownloadRules>"
                                          "<Files><File Name='a' MD5='0'/></Files></ModInstallerUOTA>"});
        EXPECT_THROW(Update(), FormatError);

        // The file list names a plain "victim" here, so the entry in the archive is the one thing
        // that leads out.
        server.Publish("MI", {{"victim", "planted"}});
        ZipWriter archive;
        archive.Add(name, "planted");
        server.ServeArchive("MI", archive.ToBytes());
        EXPECT_THROW(Update(), FormatError);
    }
    EXPECT_EQ(outside.Read("victim"), "untouched");
    EXPECT_EQ(ProgramFiles(), before);
    EXPECT_THAT(program.Log(), testing::Not(HasText("Backuping")));
}

TEST_F(Updates, ADownloadEndsAtTheStatedLengthAndWithoutOneAtTheLargestFile)
{
    // The limit of 1,048,576 bytes is inclusive: sixteen blocks of 65,536 bytes fill it exactly
    // and are accepted, while a stated length one byte higher is refused.
    constexpr qint64 Largest = 1 << 20;
    const QByteArray block(64 << 10, 'x');
    using Delivery = HttpsServer::Delivery;
    const struct
    {
        HttpsServer::Answer Answer;
        /// None when the download is refused, which leaves nothing.
        std::optional<qint64> Downloaded;
        // Whether progress is reported. It is false where the stated length alone is enough to
        // refuse, before any data is taken.
        bool Written;
    } cases[] = {{{.Body = block, .How = Delivery::Endless}, std::nullopt, true},
                 {{.Body = block, .How = Delivery::Endless, .StatedLength = 100'000}, 100'000, true},
                 {{.Body = block, .How = Delivery::Endless, .StatedLength = Largest + 1}, std::nullopt, false},
                 {{.Body = block.repeated(Largest / block.size())}, Largest, true}};

    HttpsClient client;
    const QString path = program.Path("Download.zip");
    for (const auto& [answer, downloaded, written] : cases)
    {
        SCOPED_TRACE(answer.StatedLength.value_or(answer.Body.size()));
        server.Serve("/file", answer);
        bool progressed = false;
        const auto download = [&] {
            FileDownloader::DownloadFile(
                client, server.Address() + "/file", path, "Down", [&](double, const QString&) { progressed = true; },
                Largest);
        };
        if (downloaded)
        {
            download();
            EXPECT_EQ(QFileInfo(path).size(), *downloaded);
            // Removed so that the comparison with `before` holds. After a refusal nothing is
            // removed here, so the same comparison proves that no partial file remains.
            Platform::RemoveFile(path);
        }
        else
            EXPECT_THAT(download, testing::ThrowsMessage<IoError>(testing::HasSubstr("/file is larger than 1.0 MB")));
        EXPECT_EQ(progressed, written);
        EXPECT_EQ(ProgramFiles(), before);
    }
}
