#include "ModInstallerData/controller/library/PackageFolderWatcher.h"

#include "ModInstallerData/controller/library/IncomingFile.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <QFileInfo>

PackageFolderWatcher::PackageFolderWatcher(Platform::NativePath folder, Client client, std::chrono::milliseconds step)
    : folder(std::move(folder)), client(std::move(client))
{
    wait.setInterval(step);
    wait.callOnTimeout([this] { ReloadWhenReady(); });
    for (const auto signal : {&QFileSystemWatcher::directoryChanged, &QFileSystemWatcher::fileChanged})
        QObject::connect(&events, signal, [this] { LookForChange(); });
}

void PackageFolderWatcher::Disarm()
{
    StopEvents();
    wait.stop();
    lastSeen = List();
}

void PackageFolderWatcher::Arm()
{
    StopEvents();
    // The folder itself does not report a file that is written in place.
    QStringList paths = lastSeen.keys();
    paths << folder.Text();
    events.addPaths(paths);
    LookForChange();
}

void PackageFolderWatcher::StopEvents()
{
    if (const QStringList paths = events.files() + events.directories(); !paths.isEmpty())
        events.removePaths(paths);
}

PackageFolderWatcher::Listing PackageFolderWatcher::List() const
{
    Listing listing;
    for (const QString& name : Platform::ListFiles(folder))
    {
        if (!name.endsWith("bin") && !IncomingFile::HasPackageEnding(name))
            continue;
        const QFileInfo file((folder + name).Text());
        listing.insert(file.filePath(), {file.size(), file.lastModified()});
    }
    return listing;
}

void PackageFolderWatcher::LookForChange()
{
    const Listing now = List();
    if (now == lastSeen)
        return;
    const QStringList paths = now.keys() + lastSeen.keys();
    changedFile =
        *std::ranges::find_if(paths, [&](const QString& path) { return now.value(path) != lastSeen.value(path); });
    lastSeen = now;
    StopEvents();
    wait.start();
}

void PackageFolderWatcher::ReloadWhenReady()
{
    if (!changedFile.isEmpty())
        Logging::Write("Catched file: " + std::exchange(changedFile, {}));

    // A file that is still being copied would be reported as damaged.
    const Listing before = std::exchange(lastSeen, List());
    if (before != lastSeen || !client.IsIdle())
        return;
    wait.stop();
    client.Reload();
}
