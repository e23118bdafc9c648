/*
 * Runs the blocking work of the sync in the background and turns its outcome into a text for the
 * user. `SyncSave` and `SyncSettings` pass `ResultOf` a function that returns a text or throws,
 * and hold their arguments by value in it, as it runs on another thread.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/sync/BackupSync.h"
#include "ModInstallerData/controller/sync/StoredAccount.h"
#include "ModInstallerDataCore/formats/Logging.h"

#include <optional>

namespace
{
/// The text that the work gives, or that of a failure, which is logged after `whatFailed`. Only where a login is
/// stored does the failure tell how to enter another.
QCoro::Task<QString> ResultOf(QString whatFailed, std::function<QString()> work)
{
    // Stays empty only when `work` throws, which tells a failure from the empty text that
    // `SyncSettings` gives for a server without a backup.
    std::optional<QString> result;
    // The references hold across the wait because the parameters are taken by value and live in
    // the coroutine's frame.
    const auto attempt = [&] { Logging::Attempt(whatFailed, [&] { result = work(); }); };
    co_await RunInBackground(attempt);
    if (!result)
        result = Languages::GetString(StoredAccount::Exists() ? Text::SyncFailed : Text::SyncFailedNothingStored);
    co_return *result;
}
} // namespace

bool MainClass::SyncExists()
{
    return StoredAccount::Exists();
}

QCoro::Task<QString> MainClass::SyncSave(QString host, QString user, QString password)
{
    return ResultOf("Can't store the FTP login!", [account = FtpAccount{host, user, password}] {
        // Comes before the save, so a login for which this constructor throws is not stored.
        const FtpClient login(account);
        StoredAccount::Save(account);
        return Languages::GetString(Text::SyncLoginStored);
    });
}

QCoro::Task<QString> MainClass::SyncSettings(bool download)
{
    const QString whatFailed = download ? "Can't download the backup from FTP!" : "Can't upload the backup to FTP!";
    return ResultOf(whatFailed, [download] {
        const FtpAccount account = StoredAccount::Load();
        if (!download)
            BackupSync::Upload(account);
        else if (!BackupSync::Download(account))
            return QString();
        return Languages::GetString(Text::SyncDone);
    });
}
