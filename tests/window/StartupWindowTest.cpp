/*
 * Drives the startup window with simulated pointer and keyboard input, then checks what it shows,
 * which editions it passes to its callback and what reaches the disk or the test servers. The
 * fixture holds the game folder, the window and the list of opened editions. A test that needs
 * settings writes them before it calls Open, then alternates input with waits, because fades,
 * dialogs and transfers finish later. Open can be called again within a test: it replaces the
 * window but keeps the recorded editions.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/editors/savegames/SavegameArchive.h"
#include "ModInstallerDataCore/formats/DesktopHooks.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "UILibrary/Controls.h"
#include "VeldraModInstaller/Startup/StartupWnd.h"
#include "VeldraModInstaller/window/EditionWindow.h"
#include "tests/support/Installation.h"
#include "tests/support/Printers.h"
#include "tests/support/TestGame.h"
#include "tests/support/peers/FtpServer.h"
#include "tests/support/peers/UpdateServer.h"
#include "tests/window/harness/WindowDriver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTest>

#include <gmock/gmock.h>

using namespace ModInstallerDataCore;
using testing::ElementsAre;

namespace
{
const QString WebPage = "https://korvath-mods.example";

class StartupWindow : public testing::Test, public WindowDriver
{
protected:
    StartupWindow() { Platform::CopyFileOver(KORVATH_MAIN_DATA_FILE, Helpers::MainDataFilePath()); }

    void Open(const QStringList& arguments = {})
    {
        // Destroys the old window first. The assignment alone would build the new window while the
        // old one still existed.
        window.reset();
        // The callback reads the window member when a tile is clicked, so it must not run during
        // construction, while that member is still null.
        window = std::make_unique<StartupWnd>(Arguments(arguments), [this](GameType edition) {
            EXPECT_TRUE(window->isVisible()) << "The process would end with its last window.";
            opened.push_back(edition);
        });
        Drive(*window);
        window->show();
        window->requestActivate();
        Await("the window", [this] { return window->isExposed() && window->isActive(); });
    }

    // A visible button is not enough: it must also be enabled, or a click on it would be lost.
    bool Asks() const { return IsVisible("dialogBtn1") && Item("dialogBtn1")->isEnabled(); }

    /// Waits for the dialog with this text, and closes it with its first button.
    void Dismiss(Text text)
    {
        Await(Languages::GetString(text), [&] { return Asks() && TextOf("dialogDesc") == Languages::GetString(text); });
        Click("dialogBtn1");
        // Returning only once the dialog has gone lets the next click reach the window beneath it.
        Await("the dialog to close", [this] { return !IsVisible("dialog"); });
    }

    // Checks the exact set: listed tiles must reach 0.5 and the others 0, so a fade that is still
    // under way satisfies neither.
    void AwaitDimmed(const QStringList& expected) const
    {
        Await("these tiles to be dimmed: " + expected.join(' '), [&] {
            return std::ranges::all_of(tiles, [&](const QString& tile) {
                return ItemsIn(Item(tile), "op").at(0)->opacity() == (expected.contains(tile) ? 0.5 : 0);
            });
        });
    }

    // Relies on the form starting in the host field and on Tab moving from host to user to
    // password. Selecting everything before typing replaces what an earlier attempt left there.
    void EnterAccount(const FtpServer& server, const QString& password)
    {
        Click("syncBtn");
        for (const QString& text : {server.Host(), FtpServer::User, password})
        {
            Press(Qt::Key_A, Qt::ControlModifier);
            Type(text);
            Press(Qt::Key_Tab);
        }
    }

    // The order matters: the tile test clicks along this list and expects the editions in the same
    // order.
    const QStringList tiles{"btnKV2", "btnKV3", "btnKV3NW", "btnKV4", "btnKVO", "btnKV5", "btnKVGT", "btnKV6"};
    TestGame game;
    std::vector<GameType> opened;
    // Declared last and so destroyed first, while the list that its callback appends to still
    // exists.
    std::unique_ptr<StartupWnd> window;
};

TEST_F(StartupWindow, TakesTheEngineThatLoadedItsLayoutAheadAndEndsItWithItself)
{
    // Engines loaded ahead are direct children of the application until a window takes them, so
    // this lists those still unclaimed.
    const auto waiting = [] { return qApp->findChildren<QQmlEngine*>(Qt::FindDirectChildrenOnly); };
    LayoutWindow::LoadAhead(EditionWindow::Of(GameType::KV5).Layout());
    Open();
    // Another layout's engine waits for its own window.
    ASSERT_EQ(waiting().size(), 1);
    EXPECT_NE(window->engine(), waiting().front());

    LayoutWindow::LoadAhead(StartupWnd::Layout());
    // One engine waits at a time: loading a second layout leaves the count at one, not two.
    ASSERT_EQ(waiting().size(), 1);
    // A QPointer turns null when its object is deleted, which lets the last check prove the
    // engine's end without touching freed memory.
    const QPointer<QQmlEngine> ahead = waiting().front();
    Open();
    EXPECT_EQ(window->engine(), ahead);
    EXPECT_TRUE(waiting().isEmpty());
    EXPECT_THAT(TextOf("verTxt"), HasText(Helpers::ProgramVersion));
    window.reset();
    EXPECT_TRUE(ahead.isNull());
}

TEST_F(StartupWindow, ATileOpensItsEditionOnceAndTheWindowCloses)
{
    using enum GameType;
    for (const QString& tile : tiles)
    {
        Open();
        // Taken before the first click, so that the second lands on the same point even though the
        // window may have closed by then.
        const QPointF middle = Bounds(tile).center();
        ClickAt(middle);
        ClickAt(middle);
        // These two tiles open nothing and leave the window up, so eight tiles clicked twice yield
        // six entries in the list.
        const bool unavailable = tile == "btnKV2" || tile == "btnKV3NW";
        EXPECT_EQ(window->isVisible(), unavailable) << tile.toStdString();
        EXPECT_EQ(ItemsIn(Item(tile), "notAvail").size(), unavailable ? 1 : 0) << tile.toStdString();
    }
    EXPECT_THAT(opened, ElementsAre(KV3, KV4, KVO, KV5, KVGT, KV6));
}

TEST_F(StartupWindow, ThePointerDimsEveryTileButItsOwn)
{
    Open();
    EXPECT_FALSE(IsVisible("link"));
    EXPECT_FALSE(IsVisible("quick_1"));
    EXPECT_EQ(Bounds("btnKV6"), QRectF(500, 480, 500, 120));
    Hover("appName");
    Screenshot("startup");

    Hover("btnKV5");
    QStringList others = tiles;
    others.removeOne("btnKV5");
    AwaitDimmed(others);
    Screenshot("startup-hover");

    QTest::mouseMove(window.get(), Bounds("btnKV3NW").center().toPoint());
    // The pointer rests on an unavailable tile, which does not light up: all eight stay dimmed,
    // itself included.
    AwaitDimmed(tiles);
    Hover("closeBtn");
    AwaitDimmed({"btnKV2", "btnKV3NW"});
    Click("closeBtn");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(StartupWindow, ShowsTheLinkAndTheNoticeOfANewVersion)
{
    UpdateServer server;
    server.Serve("/uota4/milast", {"20990101-0000"});
    WriteInstallation(game.Program, {{"UpdateServer", server.BaseAddress()}, {"WebPage", WebPage}});
    // With a value the switch has no effect on the title, whereas the bare form in the snapshot
    // test turns it into the savegame manager's.
    Open({"-saves=yes"});
    EXPECT_EQ(TextOf("appName"), "Korvath Mod Installer");
    EXPECT_EQ(TextOf("verTxt"), "Version 20240330-1400");
    // The answer comes from the server after the window is up, so this text is awaited while the
    // two before it are compared at once.
    Await("the notice", [&] { return TextOf("verTxtUp") == Languages::GetString(Text::NewVersionAvailable) + '!'; });
    Hover("syncBtn");
    Screenshot("startup-notice");

    QString address;
    Helpers::SetDesktopHooks({.OpenAddress = [&](const QString& chosen) { address = chosen; }});
    Click("link");
    // The hook writes to a local variable, so it has to be removed before the test returns.
    Helpers::SetDesktopHooks({});
    EXPECT_EQ(address, WebPage);
}

TEST_F(StartupWindow, AQuickButtonStoresASnapshotAndOpensNothing)
{
    game.Program.Write("SettingsKV5.xml",
                       "<Settings><ProfileLocation>" + game.AddSavegames().toUtf8() + "</ProfileLocation></Settings>");
    Open({"-saves"});
    EXPECT_EQ(TextOf("appName"), "Korvath Savegame Manager");
    for (const char* name : {"quick_1", "quick_2", "quick_3", "quick_4", "quick_5", "quick_6"})
    {
        const QRectF tile = Bounds("btn" + Ui::Tag(Item(name)).toUpper());
        // Only the left edge moves: a tile from 500 to 1000 has its quick button from 950 to 1000,
        // at full height.
        EXPECT_EQ(Bounds(name), tile.adjusted(450, 0, 0, 0)) << name;
    }
    Hover("quick_4");
    Screenshot("startup-saves");

    // The snapshot is stored on the pool, behind the spinner, so that the window goes on drawing.
    QStringList spinning;
    // Declared after the list, so it is destroyed first and its connection ends before the list
    // does.
    const QObject listener;
    QObject::connect(Item("dialogLoadingIcon"), &QQuickItem::visibleChanged, &listener, [&] {
        if (IsVisible("dialogLoadingIcon"))
            spinning << TextOf("dialogTitle");
    });
    DoubleClick(Item("quick_4"));
    Screenshot("startup-snapshot");
    // Clicks a tile while the snapshot is being stored. The dialog must swallow this, as the empty
    // list of editions confirms below.
    ClickAt(Bounds("btnKV4").center());
    Dismiss(Text::QuickSaveStored);
    EXPECT_THAT(spinning, ElementsAre(Languages::GetString(Text::QuickSaveTitle)));
    const SavesEntries stored = SavegameArchive(GameType::KV5).Load();
    EXPECT_EQ(std::ranges::distance(stored), 1) << "A double click stores once.";
    // Only KV5 was given a profile folder, so this button must report a failure, and open nothing
    // either.
    Click("quick_2");
    Dismiss(Text::QuickSaveFailed);
    EXPECT_THAT(opened, ElementsAre());

    Click("btnKV5");
    EXPECT_THAT(opened, ElementsAre(GameType::KV5));
}

TEST_F(StartupWindow, SyncsWithAnFtpServer)
{
    const FtpServer server;
    WriteInstallation(game.Program, {{"SyncPassphrase", QString(64, u'7')}});
    const QByteArray settings = "<Settings><Language>en</Language></Settings>";
    const QString settingsFile = game.Program.Write("SettingsKV5.xml", settings);
    Open();

    EnterAccount(server, FtpServer::Password);
    Screenshot("startup-form");
    EXPECT_EQ(Bounds("dialogInnerGrid").height(), 310);
    for (const auto& [label, top] :
         {std::pair("dialogSyncHostN", 122), {"dialogSyncUserN", 162}, {"dialogSyncPassN", 202}})
        EXPECT_EQ(Bounds(label).top() - Bounds("dialogInnerGrid").top(), top) << label;
    const QObject* password = Item("dialogSyncPass")->property("input").value<QObject*>();
    EXPECT_FALSE(password->property("displayText").toString().contains("secret"));
    // The form's first button abandons it, so the server must not have seen a single command.
    Dismiss(Text::SyncSetupPrompt);
    EXPECT_EQ(server.Commands(), "");

    EnterAccount(server, "wrong");
    Click("dialogBtn2");
    // A refused login is not kept, which is why the next click on the sync button brings up the
    // form again.
    Dismiss(Text::SyncFailedNothingStored);
    EnterAccount(server, FtpServer::Password);
    Click("dialogBtn2");
    Dismiss(Text::SyncLoginStored);

    Click("syncBtn");
    // With a login stored, the same button now offers a choice of direction, in a box 180 high
    // instead of the form's 310.
    EXPECT_EQ(Bounds("dialogInnerGrid").height(), 180);
    Hover("dialogBtn3");
    Screenshot("startup-direction");
    // The earlier attempts have logged in too, so the upload is measured against this count.
    const qsizetype logins = server.Commands().count("USER ");
    DoubleClick(Item("dialogBtn3"));
    Await("the spinner", [this] { return IsVisible("dialogLoadingIcon"); });
    // Its half circle lies about the box's top-left corner, which it turns about.
    const QPointF box = Bounds("dialogInnerGrid").topLeft();
    EXPECT_EQ(Bounds("dialogLoadingIcon"), QRectF(box + QPointF(335, 100), QSizeF(30, 30)));
    EXPECT_EQ(Item("dialogLoadingIcon")->childItems().at(0)->mapToScene({34, 34}), box + QPointF(335, 100));
    EXPECT_EQ(TextOf("dialogTitle"), Languages::GetString(Text::SyncUploadingTitle));
    EXPECT_FALSE(IsVisible("dialogBtn1"));
    Dismiss(Text::SyncDone);
    EXPECT_EQ(server.Commands().count("USER "), logins + 1) << "A double click acts once.";
    EXPECT_EQ(server.Files.Read("Korvath Mod Installer Backup/SettingsKV5.xml"), settings);

    // With the local file gone, the final read can succeed only if the download has brought it
    // back.
    Platform::RemoveFile(settingsFile);
    Click("syncBtn");
    Click("dialogBtn2");
    Dismiss(Text::SyncDone);
    EXPECT_EQ(game.Program.Read("SettingsKV5.xml"), settings);
}

TEST_F(StartupWindow, AFailedCrashReportCanBeSentAgainAndItsNumberCopied)
{
    HttpsServer server;
    WriteInstallation(game.Program, {{"CrashReportServer", server.Address()},
                                     {"WebPage", WebPage},
                                     {"CommunityName", "Korvath Modding Community"}});
    const QString crash = "Fatal signal SIGSEGV: Segmentation fault\r\n" +
                          QString("bin/VeldraModInstaller(+0x2f1a3c)[0x55d0c2af1a3c]\n").repeated(30);
    Logging::WriteException(crash);
    const QStringList arguments{"-exception", "-exceptionlogfile=" + game.Program.Write("crashed.log", "the log")};
    Open(arguments);
    EXPECT_FALSE(IsVisible("btnKV5"));
    EXPECT_FALSE(IsVisible("syncBtn"));
    // The first line ends in a carriage return and line feed, and the window shows the text
    // without the carriage return.
    EXPECT_EQ(TextOf("errDetails"), QString(crash).remove(u'\r'));
    Screenshot("startup-crash");

    Click("buttonExcep1");
    Await("the failure", [this] { return TextOf("buttonExcep1") == "Try again"; });
    EXPECT_EQ(TextOf("appDesc"), "There was a problem with sending the log!");
    Click("buttonExcep2");
    EXPECT_FALSE(window->isVisible());

    // The first attempt met a server with nothing at this path; now it answers with an error. Both
    // must lead to the same offer to try again.
    server.Serve("/logs/logs.php", {.Status = 500});
    Open(arguments);
    Click("buttonExcep1");
    Await("the failure", [this] { return TextOf("buttonExcep1") == "Try again"; });
    // The default response lets the retry succeed in the same window, without opening it anew.
    server.Serve("/logs/logs.php", {});
    Click("buttonExcep1");
    Await("the thanks", [this] { return TextOf("buttonExcep2") == "Copy number"; });
    EXPECT_FALSE(IsVisible("buttonExcep1"));
    Click("buttonExcep2");
    Screenshot("startup-crash-sent");
    const QString number = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(TextOf("appDesc").endsWith("author:\r\n" + number));
    // The copied number must be the one sent: it stands as a value of its own in the last request,
    // after a blank line.
    EXPECT_TRUE(server.RequestsFor("/logs/logs.php").last().Body.contains("\r\n\r\n" + number.toUtf8() + "\r\n"));
}
} // namespace
