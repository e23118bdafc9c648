/*
 * Turns the server's manifests into a plan, fetches the archives it names into the program folder
 * and hands them over for installation. `FindUpdates` and `Update` both start from `Plan`, so an
 * announcement and an update judge the same two manifests. Cancelling works through `client.Poll`,
 * which throws `UserCancel`; it is caught separately around the planning and around each download,
 * and the place decides which outcome is reported.
 */
#include "ModInstallerData/controller/updater/UpdateService.h"

#include "ModInstallerData/controller/updater/FileDownloader.h"
#include "ModInstallerData/controller/updater/UpdateInstaller.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/Md5.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <QScopeGuard>
#include <QUrl>

namespace
{
constexpr int MostTries = 3;

/// Ends a request from within.
struct UserCancel
{
};

QString ArchivePath(const QString& archive)
{
    return Platform::JoinOutsideName(ModInstallerDataCore::Helpers::BaseDir(), archive);
}

// Slashes and commas stay as they are, because they separate folders and mod IDs in the address:
// "a b,c/d" becomes "a%20b,c/d".
QString InAddress(const QString& name)
{
    return QUrl::toPercentEncoding(name, "/,");
}

// `noexcept` because a scope guard calls it, possibly while an exception is passing through. Each
// removal is attempted by itself, so that one failure does not keep the other archives.
void RemoveArchives(const QStringList& archives) noexcept
{
    for (const QString& archive : archives)
        Logging::Attempt("Can't delete " + archive + "!", [&] { Platform::RemoveFile(ArchivePath(archive)); });
}
} // namespace

UpdateService::UpdateService(QString server) : server(std::move(server)) {}

QString UpdateService::ProgramPage() const
{
    return server + "all/mod-installer/";
}

QString UpdateService::EditionPage(GameType game) const
{
    return server + Edition::Of(game).Code.toLower() + '/';
}

bool UpdateService::IsLatestVersion()
{
    // Plain equality, not an ordering: a program newer than the server's answer also counts as not
    // the latest.
    return client.GetText(server + "uota4/milast") == ModInstallerDataCore::Helpers::ProgramVersion;
}

std::optional<QString> UpdateService::FindUpdates(GameType game)
{
    const QStringList modIds = Plan(game).ModIds;
    if (modIds.isEmpty())
        return std::nullopt;
    return client.GetText(server + "uota4/changelog/" + InAddress(modIds.join(',')));
}

UpdateService::Outcome UpdateService::Update(GameType game, const Run& run)
{
    client.Poll = [&run] {
        if (run.IsCancelled())
            throw UserCancel();
    };
    QStringList downloaded;
    // Runs on every way out, exceptions included. `Poll` refers to the caller's `run`, so it must
    // not stay behind in the client, which outlives this call.
    const auto cleanUp = qScopeGuard([&] {
        client.Poll = nullptr;
        RemoveArchives(downloaded);
    });

    UpdatePlan plan;
    try
    {
        plan = Plan(game);
        // Notices a cancel that came after the last manifest, while it can still be reported as
        // `Cancelled`.
        client.Poll();
    }
    catch (const UserCancel&)
    {
        Logging::Write("User cancelled updating.");
        return Outcome::Cancelled;
    }

    for (const QString& archive : std::as_const(plan.Archives))
    {
        // Listed before the download starts, so that a partly written archive is removed as well.
        downloaded << archive;
        if (!UpdaterDownload(archive, run))
        {
            Logging::Write("Downloading was not successfull.");
            return Outcome::DownloadFailed;
        }
    }

    // Reached only when each archive has matched its MD5, so a failed download never leaves a
    // half-installed update.
    InstallUpdate(plan, run.BackupFolder, [&](const QString& archive) {
        run.Progress(0, run.UnpackingText + "\r\n" + Platform::FileNameOf(archive));
    });
    return Outcome::Updated;
}

UpdatePlan UpdateService::Plan(GameType game)
{
    UpdatePlan plan;
    for (const QString& manifest : {Edition::Of(game).Code, QStringLiteral("MI")})
        plan.AddManifest(client.GetText(server + "uota4/update/" + manifest));
    return plan;
}

bool UpdateService::UpdaterDownload(const QString& archive, const Run& run)
{
    const QString path = ArchivePath(archive);
    try
    {
        const QString md5Address = server + "files/" + InAddress(QString(archive).remove(".zip")) + ".md5";
        // Keeps the first word, since a file name may follow the sum: "0a1b  pack.zip" gives
        // "0a1b".
        const QString expectedMd5 = client.GetText(md5Address).simplified().section(' ', 0, 0);

        Logging::Write("Downloading " + path + "...");
        const QString status = run.DownloadingText + "\r\n" + Platform::FileNameOf(archive);
        run.Progress(0, status);
        for (int attempt = 1; attempt <= MostTries; ++attempt)
        {
            if (attempt == MostTries)
                Logging::Write("Trying to download " + path + " again...");
            // Only a wrong MD5 leads to another try. An exception other than `UserCancel` leaves
            // `Update` at once.
            FileDownloader::DownloadFile(client, server + "files/" + InAddress(archive), path, status, run.Progress);
            client.Poll();
            if (Md5::Text(Md5::OfFile(path)) == expectedMd5)
            {
                Logging::Write("Downloaded " + path);
                return true;
            }
        }
        Logging::Write("Max tries to download " + path + " reached. Skipping the file.");
    }
    catch (const UserCancel&)
    {
        Logging::Write("User cancelled updating.");
    }
    // A cancel and a third mismatch look the same to `Update`, which reports `DownloadFailed` for
    // both.
    return false;
}
