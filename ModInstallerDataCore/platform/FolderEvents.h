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
/// watch on the folder whatever the number of files. It runs on the thread that made it.
class FolderEvents
{
public:
    /// `changed` runs once for each batch of changes that the system reports together, and must not destroy this
    /// object. Throws `IoError` when the folder cannot be watched.
    FolderEvents(const FilePath& folder, std::function<void()> changed);
    ~FolderEvents();
    Q_DISABLE_COPY_MOVE(FolderEvents)

private:
    std::unique_ptr<Posix::Descriptor> descriptor;
    std::unique_ptr<QSocketNotifier> notifier;
    std::function<void()> changed;
};
} // namespace Platform
