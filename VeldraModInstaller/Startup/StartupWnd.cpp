/*
 * Builds the start-up window in one of two modes. Both share the frame; a crash report then stops
 * there, while the normal mode goes on to the language, the tiles and the synchronisation. A click
 * on a tile opens an edition and closes this window, whereas longer work goes through AwaitWork,
 * which leads from the spinner to a result in the same dialog.
 */
#include "VeldraModInstaller/Startup/StartupWnd.h"

#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerDataCore/formats/DesktopHooks.h"
#include "ModInstallerDataCore/formats/InstallationSettings.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "UILibrary/Controls.h"

#include <QIcon>

using namespace ModInstallerDataCore;

namespace
{
constexpr QSize WindowSize(1000, 600);

GameType EditionOf(const QQuickItem* button)
{
    return StringExtensions::GameTypeFromString(Ui::Tag(button));
}

QCoro::Task<QString> StoreQuickSnapshot(GameType edition)
{
    // The work runs off the UI thread, and its outcome is turned into a text after the wait.
    // AwaitWork shows that text, so a failure is reported the same way as a success.
    const auto store = [edition] { return MainClass::SavesAddFast(edition); };
    const bool stored = co_await RunInBackground(store);
    co_return Languages::GetString(stored ? Text::QuickSaveStored : Text::QuickSaveFailed);
}
} // namespace

StartupWnd::StartupWnd(const Arguments& arguments, std::function<void(GameType)> openEdition)
    : LayoutWindow(Layout()), openEdition(std::move(openEdition))
{
    SetUpFrame();
    // Leaves before the language is loaded and before tiles or synchronisation are connected, so
    // the crash report depends on none of them.
    if (arguments["exception"])
    {
        SetUpCrashReport(arguments["exceptionlogfile"].value_or(QString()));
        return;
    }
    MainClass::StartupWndLang();
    Ui::SetText(Slot("verTxt"), Languages::GetString(Text::VersionCaption) + ' ' + Helpers::ProgramVersion);
    MainClass::UpdaterStaticFind(Slot("verTxtUp"));
    SetUpTiles(arguments["saves"] == "true");
    SetUpSync();
}

StartupWnd::~StartupWnd()
{
    // Done here, while dialog and the other members still exist: they are destroyed before the
    // base class's destructor runs, and the coroutines use them through this.
    AbandonTasks();
}

void StartupWnd::SetUpFrame()
{
    setTitle(Helpers::ProgramName);
    setIcon(QIcon(":/kvmi.ico"));
    // Equal minimum and maximum sizes keep the window at 1000 by 600.
    setMinimumSize(WindowSize);
    setMaximumSize(WindowSize);
    CentreOnScreen(WindowSize);
    OnClick(Slot("closeBtn"), [this] { close(); });

    const InstallationSettings installation = InstallationSettings::Load();
    Ui::SetText(Slot("communityName"), installation.CommunityName);
    Ui::SetText(Slot("link"), installation.WebPage);
    Ui::SetShown(Slot("link"), !installation.WebPage.isEmpty());
    // The address is captured by value, since installation is gone when the click comes.
    OnClick(Slot("link"), [address = installation.WebPage] { Helpers::OpenURL(address); });
}

void StartupWnd::SetUpTiles(bool savesMode)
{
    Ui::SetText(Slot("appName"), Languages::GetString(savesMode ? Text::StartupSavesTitle : Text::StartupTitle));
    Ui::SetText(Slot("appDesc"), Languages::GetString(savesMode ? Text::StartupSavesSubtitle : Text::StartupSubtitle));
    Ui::SetShown(Slot("btns2"), savesMode);
    if (savesMode)
        setIcon(QIcon(":/kvsm.ico"));

    // The tiles lie one level deeper than the quick buttons: btns holds columns of tiles, btns2
    // the buttons themselves.
    for (const QQuickItem* column : Slot("btns")->childItems())
    {
        for (QQuickItem* tile : column->childItems())
        {
            tile->setProperty("notAvailTxt", Languages::GetString(Text::EditionNotAvailable));
            OnClick(tile, [this, tile] { Button_Click(tile); });
        }
    }
    for (QQuickItem* quickButton : Slot("btns2")->childItems())
    {
        Ui::SetText(quickButton, Languages::GetString(Text::QuickSaveTitle));
        OnClick(quickButton, [this, quickButton] { return ButtonAdd_Click(quickButton); });
    }
}

void StartupWnd::Button_Click(const QQuickItem* tile)
{
    // The second half of a double click may have been waiting while the edition opened.
    if (!isVisible())
        return;
    openEdition(EditionOf(tile));
    close();
}

QCoro::Task<> StartupWnd::ButtonAdd_Click(const QQuickItem* quickButton)
{
    return AwaitWork(Text::QuickSaveTitle, Text::QuickSaveTitle, StoreQuickSnapshot(EditionOf(quickButton)));
}

QCoro::Task<> StartupWnd::AwaitWork(Text title, Text resultTitle, QCoro::Task<QString> work)
{
    // Without buttons, the user has nothing in the dialog to dismiss it with while the work runs.
    dialog.ShowDialog(Languages::GetString(title), {}, {}, StartupDialog::Extra::Spinner);
    const QString result = co_await work;
    // The result has to wait for the whole fade: Close() ends by hiding the dialog, which would
    // take a result shown earlier off the screen.
    co_await dialog.Close();
    ShowResult(resultTitle, result);
}

void StartupWnd::ShowResult(Text title, const QString& text)
{
    // The only button has no action, so a click on it just closes the dialog.
    dialog.ShowDialog(Languages::GetString(title), text, {{Languages::GetString(Text::StartupOk)}});
}
