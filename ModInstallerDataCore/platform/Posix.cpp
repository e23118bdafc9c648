#include "ModInstallerDataCore/platform/Posix.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace Platform::Posix
{
Descriptor::~Descriptor()
{
    if (value >= 0)
        ::close(value);
}

QByteArray NativePath(const QString& storedPath)
{
    return QFile::encodeName(DiskPath(storedPath));
}

void Fail(const char* action, const QString& path, int error)
{
    throw IoError(QString("Cannot %1 %2: %3").arg(action, path, qt_error_string(error)));
}

void FlushFolderOf(const QString& diskPath)
{
    const QString folder = FolderOf(diskPath) + '.';
    const Descriptor opened(::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot flush a folder, which is no reason to fail.
    if (opened && ::fsync(opened.Get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        Fail("flush", folder);
}
} // namespace Platform::Posix
