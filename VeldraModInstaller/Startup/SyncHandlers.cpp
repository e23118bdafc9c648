/*
 * Offers the synchronisation of settings through the start-up window's dialog. Without a stored
 * account, the sync button brings up a form for one; with an account, it asks for the direction.
 * Each choice is an action that the dialog starts after it has closed, and each ends in AwaitWork,
 * which shows the spinner and then the result.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "UILibrary/Controls.h"
#include "VeldraModInstaller/Startup/StartupWnd.h"

void StartupWnd::SetUpSync()
{
    Ui::SetText(Slot("syncBtn"), Languages::GetString(Text::SyncTitle));
    Ui::SetText(Slot("dialogSyncHostN"), Languages::GetString(Text::SyncHostCaption) + ':');
    Ui::SetText(Slot("dialogSyncUserN"), Languages::GetString(Text::SyncUserCaption) + ':');
    Ui::SetText(Slot("dialogSyncPassN"), Languages::GetString(Text::SyncPasswordCaption) + ':');
    OnClick(Slot("syncBtn"), [this] { ButtonSync_Click(); });
}

void StartupWnd::ButtonSync_Click()
{
    const QString title = Languages::GetString(Text::SyncTitle);
    // Has no action, so it only closes the dialog. As the first of the list it stands rightmost.
    const StartupDialog::Button cancel{Languages::GetString(Text::StartupCancel)};
    if (!MainClass::SyncExists())
    {
        const auto store = [this] { return StoreAccount(); };
        dialog.ShowDialog(title, Languages::GetString(Text::SyncSetupPrompt),
                          {cancel, {Languages::GetString(Text::SyncStoreButton), store}},
                          StartupDialog::Extra::FtpForm);
        return;
    }
    // The transfer is created inside the lambda, so nothing begins until this button is chosen.
    const auto download = [this] {
        return AwaitWork(Text::SyncDownloadingTitle, Text::SyncTitle, MainClass::SyncSettings(true));
    };
    const auto upload = [this] {
        return AwaitWork(Text::SyncUploadingTitle, Text::SyncTitle, MainClass::SyncSettings(false));
    };
    dialog.ShowDialog(title, Languages::GetString(Text::SyncDirectionQuestion),
                      {cancel,
                       {Languages::GetString(Text::SyncDownloadButton), download},
                       {Languages::GetString(Text::SyncUploadButton), upload}});
}

QCoro::Task<> StartupWnd::StoreAccount()
{
    // The fields are read when the action runs, after the form has faded out, and so hold what the
    // user typed last.
    return AwaitWork(Text::SyncTitle, Text::SyncTitle,
                     MainClass::SyncSave(Ui::Text(Slot("dialogSyncHost")), Ui::Text(Slot("dialogSyncUser")),
                                         Ui::Text(Slot("dialogSyncPass"))));
}
