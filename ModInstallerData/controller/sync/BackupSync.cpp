#include "ModInstallerData/controller/sync/BackupSync.h"

#include "ModInstallerData/controller/settings/SettingsFile.h"
#include "ModInstallerData/controller/sync/SyncManifest.h"
#include "ModInstallerData/editors/savegames/OpenedSavesArchive.h"
#include "ModInstallerData/editors/savegames/SavegameArchive.h"
#include "ModInstallerDataCore/formats/Md5.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/FolderLock.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <QBuffer>
#include <QCryptographicHash>

#include <algorithm>
#include <list>

namespace
{
const QString RemoteFolder = QStringLiteral("Korvath Mod Installer Backup/");
const QString ManifestName = QStringLiteral("upload.xml");
const QString UnfinishedEnding = QStringLiteral(".part");

Platform::NativePath LocalPath(const QString& name)
{
    return Platform::JoinOutsideName(Platform::NativePath(ModInstallerDataCore::Helpers::BaseDir()), name);
}

/// The MD5 of every synchronised file here, by name.
QMap<QString, QString> LocalState()
{
    QMap<QString, QString> state;
    for (const QString& name : SynchronisedFiles())
        state[name] = Md5::Text(Md5::OfFile(LocalPath(name)));
    return state;
}

/// Fetches a file into `replacement`, held to what a file of its kind can be read up to, and leaves that closed.
void DownloadChecked(FtpClient& server, const SyncManifest::File& file, Platform::FileReplacement& replacement)
{
    const bool isArchive = IsSavesArchive(file.Name);
    QCryptographicHash md5(QCryptographicHash::Md5);
    server.Download(RemoteFolder + file.Name, isArchive ? SavegameArchive::LargestArchive : SettingsFile::LargestFile,
                    isArchive ? "a savegame archive" : "a settings file", [&](QByteArrayView block) {
                        md5.addData(block);
                        replacement.Write(block);
                    });
    if (Md5::Text(md5.result()) != file.MD5)
        throw FormatError(file.Name + " on the server does not have the MD5 that the manifest names.");
    // A manifest may name many files, and a process may hold only so many open.
    replacement.Close();
    if (!isArchive)
        return;
    // The MD5 comes from the same server, so it vouches only that the file came whole: a broken upload would replace
    // sound snapshots with a file that the savegame panel cannot read.
    try
    {
        const OpenedSavesArchive opened(replacement.Device().fileName());
    }
    catch (const FormatError& error)
    {
        throw FormatError(file.Name +
                          " on the server is no savegame archive that can be read, so it replaces nothing: " +
                          QString::fromUtf8(error.what()));
    }
}
} // namespace

void BackupSync::Upload(const FtpAccount& account)
{
    FtpClient server(account);
    if (!server.FolderExists(RemoteFolder))
        server.CreateFolder(RemoteFolder);
    const QStringList onServer = server.List(RemoteFolder);
    const bool hasManifest = onServer.contains(ManifestName);
    SyncManifest before;
    if (hasManifest)
        before = SyncManifest::Parse(server.Download(RemoteFolder + ManifestName));
    else
        server.EmptyFolder(RemoteFolder);

    SyncManifest after;
    QStringList sent;
    const auto send = [&](const QString& name, QIODevice& content) {
        server.Upload(RemoteFolder + name + UnfinishedEnding, content);
        sent << name;
    };
    for (const QString& name : SynchronisedFiles())
    {
        // Hashed and sent through one handle, so both see the same bytes when another process replaces the file.
        const std::unique_ptr<QFile> content = Platform::OpenForReading(LocalPath(name));
        const auto& file =
            after.Files.emplace_back(SyncManifest::File{name, Md5::Text(Md5::Of(*content, content->size()))});
        if (std::ranges::find(before.Files, file) == before.Files.end() || !onServer.contains(name))
            send(name, *content);
    }
    if (!hasManifest || after.Files != before.Files)
    {
        QBuffer manifest;
        manifest.setData(after.ToBytes());
        manifest.open(QIODevice::ReadOnly);
        send(ManifestName, manifest);
    }

    for (const QString& name : std::as_const(sent))
        server.MoveOver(RemoteFolder + name + UnfinishedEnding, RemoteFolder + name);
    // Ignoring case, as on some servers a name that only changed its case is the file that was just sent.
    for (const QString& name : before.Names())
        if (onServer.contains(name) && !after.Names().contains(name, Qt::CaseInsensitive))
            server.DeleteFile(RemoteFolder + name);
}

bool BackupSync::Download(const FtpAccount& account)
{
    FtpClient server(account);
    if (!server.FolderExists(RemoteFolder) || !server.List(RemoteFolder).contains(ManifestName))
        return false;
    const SyncManifest manifest = SyncManifest::Parse(server.Download(RemoteFolder + ManifestName));

    const QMap<QString, QString> local = LocalState();
    std::list<Platform::FileReplacement> replacements;
    for (const SyncManifest::File& file : manifest.Files)
        if (!local.contains(file.Name) || local[file.Name] != file.MD5)
            DownloadChecked(server, file, replacements.emplace_back(LocalPath(file.Name)));

    // An edition's window may be open beside this one, and a snapshot stored meanwhile is on no server.
    const Platform::FolderLock lock(ModInstallerDataCore::Helpers::BaseDir());
    if (LocalState() != local)
        throw IoError("A synchronised file changed during the download.");
    // An edition that started meanwhile takes a closed download for one that a killed process left.
    if (!std::ranges::all_of(replacements, &Platform::FileReplacement::IsIntact))
        throw IoError("A downloaded file was removed before it was put in place.");
    Platform::CommitTogether(replacements, ModInstallerDataCore::Helpers::BaseDir());

    const QStringList kept = manifest.Names();
    for (const QString& name : local.keys())
    {
        // A name in another case leads to the same file, which has just been downloaded.
        const auto isThisFile = [&](const QString& other) {
            return Platform::IsSameFile(LocalPath(name), LocalPath(other));
        };
        if (std::ranges::none_of(kept, isThisFile))
            Platform::RemoveFile(LocalPath(name));
    }
    return true;
}
