/*
 * Connects the update service to the user interface through coroutines: the blocking requests run
 * in the background, and the controls are touched before or after them. There are three ways in: a
 * version notice for a label, a silent search that fills the change log and shows the update
 * button, and an update that the user confirms. All of them do nothing when the settings name no
 * server. Failures in the background are logged and turned into a value prepared beforehand, which
 * the coroutine then shows.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/updater/UpdateService.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/DesktopHooks.h"
#include "ModInstallerDataCore/formats/InstallationSettings.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/platform/Processes.h"
#include "UILibrary/Controls.h"

#include <QPointer>
#include <QQuickItem>

namespace Helpers = ModInstallerDataCore::Helpers;

namespace
{
// The parameters are taken by value because the coroutine outlives the call that starts it. The
// `QPointer` becomes null if the label is destroyed during the check.
QCoro::Task<> ShowVersionNotice(QString server, QPointer<QQuickItem> label)
{
    Logging::Write("STATIC - Checking for new updates...");
    const auto check = [&] {
        // Stands unless the check succeeds: an exception ends the attempt before the next
        // assignment. An empty notice means that the program is current, and leaves the label
        // alone.
        QString notice = Languages::GetString(Text::VersionCheckFailed);
        Logging::Attempt("STATIC - Error occured during searching for new version.", [&] {
            const bool isLatest = UpdateService(server).IsLatestVersion();
            notice = isLatest ? QString() : Languages::GetString(Text::NewVersionAvailable) + '!';
        });
        return notice;
    };
    const QString notice = co_await RunInBackground(check);
    if (!notice.isEmpty())
        Ui::SetText(label, notice);
    Logging::Write("STATIC - Checking for new updates done.");
}

QString FailureNotice(const QString& page)
{
    return "\r\n\r\n\r\n\r\n[size=2][color=red]Can't check new version, please do it manually. Look to [/color][url=" +
           page + ']' + page + "[/url][/size]";
}

// Called on the update's thread during an update and directly by `RunUpdate` afterwards, so both
// members must bear being set from either.
void ShowProgress(double percent, const QString& status)
{
    MainClass::LoadingProgress = percent;
    MainClass::LoadingStatusText.Set(status);
}
} // namespace

void MainClass::UpdaterStaticFind(QQuickItem* notice)
{
    if (const QString server = InstallationSettings::Load().UpdateServer; !server.isEmpty())
        StartHandler(ShowVersionNotice(server, notice));
}

QCoro::Task<> MainClass::Updater(bool silent)
{
    const QString server = InstallationSettings::Load().UpdateServer;
    if (server.isEmpty())
        co_return;

    Logging::Write("Checking for new updates...");
    if (silent)
    {
        // Started without waiting, so a silent call returns before the search is done.
        StartHandler(AnnounceUpdates(server));
        co_return;
    }
    Logging::Write("User clicked to the button.");
    if (co_await Ask(Text::UpdateTitle, Text::UpdateQuestion))
        co_await RunUpdate(server);
    else
        Logging::Write("...and canceled the update.");
}

QCoro::Task<> MainClass::AnnounceUpdates(QString server)
{
    // The game is copied now, so the background work does not read `Core`. The server can be
    // captured by reference, because the coroutine's frame keeps it until the check is over.
    const auto check = [&, game = Core->Game] {
        UpdateService service(server);
        // The outcome has three forms: this notice if the search throws, the change log if there
        // are updates, and nothing if there are none. The first two both bring up the update
        // button.
        std::optional<QString> news = FailureNotice(service.ProgramPage());
        if (Logging::Attempt({}, [&] { news = service.FindUpdates(game); }) && news)
            Logging::Write("Updates are available!");
        return news;
    };
    const std::optional<QString> news = co_await RunInBackground(check);
    if (!news)
        co_return;
    Changelog = *news;
    Ui::SetShown(Controls.UpdateButton, true);
}

QCoro::Task<> MainClass::RunUpdate(QString server)
{
    const auto busy = Busy();
    // Reset before the dialog appears: a cancel left over from an earlier run would end this one
    // at once, and a later reset could lose a new click.
    CoreClass::UserCancelled = false;
    LoadingProgress = 1;
    co_await Dialogs.ShowDialogLoadingDlg(
        Languages::GetString(Text::UpdateTitle), Languages::GetString(Text::UpdateDownloading),
        Languages::GetString(Text::CancelUpdate), Languages::GetString(Text::UpdateTitle), QString());

    UpdateService service(server);
    const UpdateService::Run run{.BackupFolder = Helpers::BaseDir() + BackupsFolder + StartStamp,
                                 .DownloadingText = Languages::GetString(Text::UpdateDownloading),
                                 .UnpackingText = Languages::GetString(Text::UpdateUnpacking),
                                 .Progress = ShowProgress,
                                 .IsCancelled = [] { return CoreClass::UserCancelled.load(); }};
    // Stays empty when `Update` throws. It then equals neither outcome tested below and is treated
    // like `DownloadFailed`.
    std::optional<UpdateService::Outcome> outcome;
    const auto update = [&] { Logging::Attempt({}, [&] { outcome = service.Update(Core->Game, run); }); };
    co_await RunInBackground(update);
    co_await HideDialog();
    ShowProgress(0, {});

    // The only outcome after which the program keeps running. A cancel during a download arrives
    // as `DownloadFailed` instead, and so leads to the failure question and the exit.
    if (outcome == UpdateService::Outcome::Cancelled)
    {
        co_await Tell(Text::UpdateTitle, Text::UpdateCancelled);
        co_return;
    }
    if (outcome == UpdateService::Outcome::Updated)
    {
        Logging::Write("Update was successful!");
        co_await Tell(Text::UpdateTitle, Text::UpdateDone);
    }
    else
    {
        Logging::Write("Update was not successful!");
        if (co_await Ask(Text::ErrorTitle, Text::UpdateFailed))
            Helpers::OpenURL(service.EditionPage(Core->Game));
    }
    // The new files are used from the next start on.
    FinishSavingSettings();
    // Ends the program after success and failure alike. The settings are finished first because
    // nothing in this coroutine runs after this call.
    Platform::ExitProcess(0);
}
