#pragma once

#include "ModInstallerDataCore/platform/Paths.h"

#include <functional>
#include <memory>

class QSocketNotifier;

namespace Platform
{
namespace Posix
{
class Descriptor;
}

/// Tells of every change among the files directly in a folder, a file that is written in place included, with one
/// watch on the folder whatever the number of files. The folder is the one that its path names now: a second watch, on
/// the folder above, hears of the entry being replaced (a link made to lead elsewhere, a link that a real folder takes
/// the place of), and the watch on the folder hears of the folder going. The watch then moves to what the path names,
/// if anything, and that counts as a change too. It runs on the thread that made it.
class FolderEvents
{
public:
    /// `changed` runs once for each batch of changes that the system reports together, and must not destroy this
    /// object. Throws `IoError` when the folder cannot be watched.
    FolderEvents(const NativePath& folder, std::function<void()> changed);
    ~FolderEvents();
    Q_DISABLE_COPY_MOVE(FolderEvents)

private:
    /// Watches what the folder's path names now; -1 when it names no folder.
    int WatchFolder() const;
    /// Reads what is waiting; true when it tells of a change to report.
    bool ReadEvents();

    const NativePath folder;
    /// The folder's name in the folder above.
    const QByteArray entryName;
    std::unique_ptr<Posix::Descriptor> descriptor;
    int folderWatch = -1;
    int aboveWatch = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    std::function<void()> changed;
};
} // namespace Platform
