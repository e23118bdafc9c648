#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/sync/BackupSync.h"
#include "ModInstallerData/controller/sync/StoredAccount.h"
#include "ModInstallerDataCore/formats/Logging.h"

namespace
{
/// The text that the work gives, or that of a failure.
QCoro::Task<QString> ResultOf(std::function<QString()> work)
{
    QString result = Languages::GetString(Text::SyncFailed);
    const auto attempt = [&] { Logging::Attempt({}, [&] { result = work(); }); };
    co_await RunInBackground(attempt);
    co_return result;
}
} // namespace

bool MainClass::SyncExists()
{
    return StoredAccount::Exists();
}

QCoro::Task<QString> MainClass::SyncSave(QString host, QString user, QString password)
{
    return ResultOf([account = FtpAccount{host, user, password}] {
        const FtpClient login(account);
        StoredAccount::Save(account);
        return Languages::GetString(Text::SyncLoginStored);
    });
}

QCoro::Task<QString> MainClass::SyncSettings(bool download)
{
    return ResultOf([download] {
        const FtpAccount account = StoredAccount::Load();
        if (!download)
            BackupSync::Upload(account);
        else if (!BackupSync::Download(account))
            return QString();
        return Languages::GetString(Text::SyncDone);
    });
}
