#pragma once

#include "ModInstallerData/controller/network/HttpsClient.h"
#include "ModInstallerData/controller/updater/UpdatePlan.h"
#include "ModInstallerData/controller/updater/UpdateProgress.h"
#include "ModInstallerDataCore/formats/GameType.h"

#include <optional>

/// The conversation with the update server. Its operations block, and throw on any failure.
class UpdateService
{
public:
    enum class Outcome
    {
        Updated,
        /// Before the first download.
        Cancelled,
        /// An archive never had its MD5, or its download was cancelled. Nothing was changed.
        DownloadFailed
    };

    struct Run
    {
        /// Takes the outdated files.
        QString BackupFolder;
        /// The first line of the status while an archive is downloaded, and while it is unpacked.
        QString DownloadingText;
        QString UnpackingText;
        UpdateProgress Progress;
        std::function<bool()> IsCancelled;
    };

    /// `server` is the base address, ending in "/".
    explicit UpdateService(QString server);

    QString ProgramPage() const;
    QString EditionPage(GameType game) const;

    bool IsLatestVersion();

    /// The change log of the available updates, as BBCode; none when there is nothing to announce.
    std::optional<QString> FindUpdates(GameType game);

    /// Downloads and installs whatever is outdated of the edition's files and the program's.
    Outcome Update(GameType game, const Run& run);

private:
    UpdatePlan Plan(GameType game);
    bool UpdaterDownload(const QString& archive, const Run& run);

    QString server;
    HttpsClient client;
};
