#include "ModInstallerDataCore/platform/FolderLock.h"

#include "ModInstallerDataCore/platform/Posix.h"

#include <fcntl.h>
#include <sys/file.h>

namespace Platform
{
FolderLock::FolderLock(const QString& folder)
    : descriptor(
          std::make_unique<Posix::Descriptor>(::open(Posix::Encoded(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC)))
{
    if (!*descriptor)
        Posix::Fail("open", folder);
    // Some network file systems cannot lock a folder, which is no reason to refuse all work there.
    while (::flock(descriptor->Get(), LOCK_EX) != 0 && errno == EINTR)
        continue;
}

FolderLock::~FolderLock() = default;
} // namespace Platform
