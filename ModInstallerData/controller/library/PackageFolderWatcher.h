#pragma once

#include "ModInstallerDataCore/platform/FolderEvents.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <QDateTime>
#include <QMap>
#include <QTimer>

#include <functional>

/// Asks for one reload when the package files of a folder are no longer those that the last load read.
class PackageFolderWatcher
{
public:
    struct Client
    {
        std::function<bool()> IsIdle;
        std::function<void()> Reload;
    };

    /// `folder` ends with a separator. After a change it looks every `step` whether the folder has come to rest and the
    /// client is idle.
    PackageFolderWatcher(Platform::NativePath folder, Client client,
                         std::chrono::milliseconds step = std::chrono::seconds(2));

    /// A load is about to read the folder: drops a reload that is waiting, and notes what is there.
    void Disarm();
    /// The load is complete. What changed since `Disarm` counts as a change.
    void Arm();

private:
    struct Listing
    {
        /// A folder that goes is a change whatever it held.
        bool FolderExists = false;
        /// Size and modification time by path.
        QMap<QString, std::pair<qint64, QDateTime>> Files;

        bool operator==(const Listing&) const = default;
    };

    void StopEvents();
    Listing List() const;
    void LookForChange();
    void ReloadWhenReady();

    const Platform::NativePath folder;
    const Client client;
    Listing lastSeen;
    /// The first file that was seen to change, until that is logged.
    QString changedFile;
    /// One watch on the folder: Qt's watcher would need one for each file, to hear of one that is written in place, and
    /// it takes each new path through a list of those that it has, which takes seconds for 20,000 packages.
    std::unique_ptr<Platform::FolderEvents> events;
    /// A file being copied reports every block, which are looked at together.
    QTimer gathering;
    QTimer wait;
};
