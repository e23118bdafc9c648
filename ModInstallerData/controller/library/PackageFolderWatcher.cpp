/*
 * Turns a burst of folder events into one request to reload. An event starts a short timer, after
 * which a fresh listing is compared with `lastSeen`; a difference stops the events and starts a
 * slower, repeating timer that waits for rest. `lastSeen` is thus first the state at the last load
 * and then the state at the previous tick. Events start again only with `Arm`.
 */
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
    gathering.setSingleShot(true);
    gathering.setInterval(std::chrono::milliseconds(100));
    gathering.callOnTimeout([this] { LookForChange(); });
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
    // Without its events a change is only seen by the next load.
    Logging::Attempt("Can't watch the package folder " + folder.Text(), [this] {
        // Later events don't restart a running timer, so a steady stream of them cannot put off
        // the look.
        events = std::make_unique<Platform::FolderEvents>(folder, [this] {
            if (!gathering.isActive())
                gathering.start();
        });
    });
    // The events already run when this compares with the listing from `Disarm`, so no change falls
    // between the two.
    LookForChange();
}

void PackageFolderWatcher::StopEvents()
{
    gathering.stop();
    events.reset();
}

PackageFolderWatcher::Listing PackageFolderWatcher::List() const
{
    Listing listing{.FolderExists = Platform::FolderExists(folder)};
    for (const QString& name : Platform::ListFiles(folder))
    {
        if (!name.endsWith("bin") && !IncomingFile::HasPackageEnding(name))
            continue;
        const QFileInfo file((folder + name).Text());
        listing.Files.insert(file.filePath(), {file.size(), file.lastModified()});
    }
    return listing;
}

void PackageFolderWatcher::LookForChange()
{
    const Listing now = List();
    if (now == lastSeen)
        return;
    // The keys of both listings are needed: a deleted file is found only among the old ones, a new
    // file only among the new.
    const QStringList paths = now.Files.keys() + lastSeen.Files.keys();
    const auto changed = std::ranges::find_if(
        paths, [&](const QString& path) { return now.Files.value(path) != lastSeen.Files.value(path); });
    changedFile = changed == paths.end() ? folder.Text() : *changed;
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
    // A file that grew from 10 to 20 MB since the last tick fails the comparison, and the timer
    // simply tries again. A busy client is waited for in the same way.
    if (before != lastSeen || !client.IsIdle())
        return;
    // The timer repeats, so it must stop first or the next tick could ask for a second reload.
    wait.stop();
    client.Reload();
}
