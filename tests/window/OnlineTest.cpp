/*
 * Drives an update, the version notice and the Discord presence through the running window, and
 * checks the dialog's texts, the log and the program's folder. The fixture writes the test
 * server's address into the installation before the window starts, so a special answer must be set
 * before the step that requests it. An update goes from the button through the question to an end
 * text; where OK then ends the process, a death test presses it, and the parent process reads the
 * files that are left.
 */
#include "ModInstallerData/controller/updater/FileDownloader.h"
#include "ModInstallerDataCore/formats/DesktopHooks.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "UILibrary/Controls.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Installation.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/peers/DiscordClient.h"
#include "tests/support/peers/UpdateServer.h"
#include "tests/window/harness/EditionTest.h"

namespace
{
// Base is a template parameter, so its members are found only through this->; the tests below it
// name them directly.
template <typename Base>
class WithUpdateServer : public Base
{
protected:
    // The installed file says "old" and the published one "new", so reading bin/Program tells
    // whether an update replaced it.
    WithUpdateServer()
    {
        WriteInstallation(this->Game.Program, {{"UpdateServer", server.BaseAddress()}});
        this->Game.Program.Write("bin/Program", "old");
        server.Publish("MI", {{"bin\\Program", "new"}});
        server.Serve("/uota4/changelog/MI", {"What is new"});
        // After a failure the user is offered the download page.
        ModInstallerDataCore::Helpers::SetDesktopHooks(
            {.OpenAddress = [this](const QString& address) { this->Game.Program.Write("opened", address.toUtf8()); }});
    }

    void BeginUpdate()
    {
        this->Start();
        this->Hover("UpdateButton");
        this->Screenshot("update-button");
        this->Click("UpdateButton");
        this->Confirm(Text::UpdateTitle);
    }

    void AwaitText(Text text) const
    {
        this->Await("the update's end", [&] { return this->TextOf("dialog_desc") == Languages::GetString(text); });
    }

    // EXPECT_EXIT clicks in a copy of the process, so the test can go on to read files afterwards.
    // Call it last for anything on screen: the window stays hidden in the parent.
    void ExpectOkToEndTheProcess()
    {
        // The death test's copy of this process has no other threads, which drawing would wait for.
        this->Window->hide();
        // The exit need not come within the click, so the copy goes on waiting for a condition
        // that does not come true. If the statement returns instead of exiting, the expectation
        // fails.
        const auto confirmAndRunOn = [this] {
            Ui::Click(this->Item("button_ok"));
            return WaitUntil([] { return false; });
        };
        EXPECT_EXIT(confirmAndRunOn(), testing::ExitedWithCode(0), "");
    }

    /// An update that the archive "MI.zip" fails: the window tells it and goes on drawing, and nothing is left but
    /// the log and what the start keeps in any case.
    void ExpectFailureThatLeavesNothing(const QString& logged)
    {
        this->Start();
        // Listed after the start, so what the start itself writes counts as kept. Only names are
        // compared here, because the log grows during the update.
        const QStringList kept = Platform::ListFiles(Platform::NativePath(this->Game.Program.Path()));
        const auto games = FolderContents(this->Game.Games.Path());
        const PeakMemory memory;
        this->Click("UpdateButton");
        this->Confirm(Text::UpdateTitle);
        AwaitText(Text::UpdateFailed);
        EXPECT_LT(this->AwaitNextFrame(), std::chrono::seconds(1));
        EXPECT_LT(memory.MiBAboveStart(), 256);
        EXPECT_THAT(this->Game.Program.Log(), HasText(logged));
        EXPECT_EQ(Platform::ListFiles(Platform::NativePath(this->Game.Program.Path())), kept);
        EXPECT_EQ(FolderContents(this->Game.Games.Path()), games);
        ExpectOkToEndTheProcess();
        EXPECT_EQ(this->Game.Program.Read("bin/Program"), "old");
    }

    UpdateServer server;
};

using Updating = WithUpdateServer<EditionTest>;
using UpdatingInKV5 = WithUpdateServer<KV5Test>;
using PresenceInKV5 = KV5Test;
} // namespace

TEST_P(Updating, GoesFromTheButtonToTheReplacedFileAndEndsTheProcess)
{
    BeginUpdate();
    EXPECT_EQ(Controller().Changelog, "What is new");
    AwaitText(Text::UpdateDone);
    EXPECT_EQ(Game.Program.Read("bin/Program"), "new");
    // The backup folder carries the stamp of this start, so the path is built from the
    // controller's own value.
    EXPECT_EQ(Game.Program.Read("Backups/" + Controller().StartStamp + "/bin/Program"), "old");
    ExpectOkToEndTheProcess();
}

FOR_EVERY_EDITION(Updating);

TEST_F(UpdatingInKV5, ACancelBeforeTheDownloadsLeavesTheWindowRunning)
{
    Start();
    Click("UpdateButton");
    // Stalled before the question is confirmed, so the cancel comes while this answer is still
    // awaited and no archive is being loaded.
    server.Deliver("/uota4/update/MI", HttpsServer::Delivery::Stalled);
    Confirm(Text::UpdateTitle);
    Click("button_cancel");
    AwaitText(Text::UpdateCancelled);
    // The end text stands under the same title as the question, so this second Confirm dismisses
    // it.
    Confirm(Text::UpdateTitle);
    AwaitIdle();
    EXPECT_EQ(Game.Program.Read("bin/Program"), "old");
}

TEST_F(UpdatingInKV5, ACancelledDownloadOffersTheDownloadPageAndEndsTheProcess)
{
    server.Deliver("/files/MI.zip", HttpsServer::Delivery::Stalled);
    BeginUpdate();
    Await("half of the download", [this] { return TextOf("dialog_desc").contains("MI.zip | "); });
    EXPECT_NEAR(Item("progressBar")->property("percent").toDouble(), 50, 1);
    Screenshot("update");

    Click("button_cancel");
    AwaitText(Text::UpdateFailed);
    ExpectOkToEndTheProcess();
    // The fixture's hook writes the address to a file, so one that is opened in the death test's
    // copy of the process can be read here too.
    EXPECT_EQ(Game.Program.Read("opened"), server.BaseAddress() + "kv5/");
    EXPECT_EQ(Game.Program.Read("bin/Program"), "old");
}

TEST_F(UpdatingInKV5, AnArchiveThatStatesMoreThanTheLargestFileIsRefusedBeforeAByteOfIt)
{
    // One byte over the limit is the smallest length to be refused. The body has no end, so the
    // refusal cannot wait for it.
    server.Serve("/files/MI.zip", {.Body = QByteArray(64 << 10, 'x'),
                                   .How = HttpsServer::Delivery::Endless,
                                   .StatedLength = FileDownloader::LargestFile + 1});
    ExpectFailureThatLeavesNothing("/files/MI.zip is larger than 4.0 GB");
}

TEST_F(UpdatingInKV5, ABodyWithoutEndStopsWhenTheDiskRunsShort)
{
    server.Serve("/files/MI.zip", {.Body = QByteArray(64 << 10, 'x'), .How = HttpsServer::Delivery::Endless});
    // No length is stated this time, so only the write can fail: past 64 << 20 bytes, which is 64
    // MiB, the system refuses it as it would on a full disk.
    const FileSizeLimit fullDisk(64 << 20);
    ExpectFailureThatLeavesNothing("MI.zip: File too large");
}

TEST_F(UpdatingInKV5, AFailedCheckShowsTheButtonWithANotice)
{
    server.Serve("/uota4/update/KV5", {"<html/>"});
    Start();
    Await("the update button", [this] { return IsVisible("UpdateButton"); });
    EXPECT_THAT(Controller().Changelog, HasText("[url=" + server.BaseAddress() + "all/mod-installer/]"));
}

TEST_F(UpdatingInKV5, NeitherStartNorCloseWaitsForASilentServer)
{
    server.Deliver("/uota4/update/KV5", HttpsServer::Delivery::Stalled);
    Start();
    // Closing before the request has arrived would not show that a pending one is given up
    // quietly.
    Await("the request", [this] { return !server.RequestsFor("/uota4/update/KV5").isEmpty(); });
    Close();
    EXPECT_EQ(Controller().Changelog, "");
    EXPECT_THAT(Game.Program.Log(), testing::Not(HasText("NetworkError")));
}

TEST_F(UpdatingInKV5, TheVersionNoticeNamesANewVersionOrAFailure)
{
    Start();
    const std::pair<HttpsServer::Answer, QString> cases[] = {
        {{.Body = "20990101-0000"}, Languages::GetString(Text::NewVersionAvailable) + '!'},
        {{.Status = 500}, Languages::GetString(Text::VersionCheckFailed)}};
    for (const auto& [answer, notice] : cases)
    {
        // The same address answers differently in each round, so the check has to be started again
        // by hand.
        server.Serve("/uota4/milast", answer);
        MainClass::UpdaterStaticFind(Item("versionText"));
        Await(notice, [this, expected = notice] { return TextOf("versionText") == expected; });
    }
}

TEST_F(PresenceInKV5, LastsFromTheStartToTheCloseUnlessSwitchedOff)
{
    WriteInstallation(Game.Program, {{"DiscordApplicationId", "42"}});
    const DiscordClient client(0);
    Start();
    // In Discord's protocol the first frame is the handshake, so the activity is the second,
    // Frames[1].
    Await("an activity", [&] { return client.Frames.size() >= 2; });
    EXPECT_THAT(client.Frames[1].Payload, HasText("\"Game: Korvath 5\""));
    // Switched off while the presence runs: the close must still send its close frame, and the
    // next start must not initialize again, so the log's count stays at 1.
    Controller().EnableDiscordPresence = false;
    Close();
    Await("the close frame", [&] { return client.Frames.last().Opcode == 2; });

    Start();
    EXPECT_EQ(Game.Program.Log().count("Discord-RPC: Initializing..."), 1);
}
