/*
 * Holds the thin layer over descriptors and errno that file-writing code builds on: names are
 * encoded, errors become IoError with a cause, and writes and folder flushes are carried through.
 */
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
    // 0 is a valid descriptor, so only negative values are left alone.
    if (value >= 0)
        ::close(value);
}

QByteArray Encoded(const FilePath& path)
{
    return QFile::encodeName(DiskPath(path).Text());
}

IoError::Cause CauseOf(int error)
{
    switch (error)
    {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return IoError::Cause::NoRoom;
    case ENAMETOOLONG:
        return IoError::Cause::NameTooLong;
    default:
        return IoError::Cause::Other;
    }
}

void Fail(const char* action, const FilePath& path, int error)
{
    throw IoError(QString("Cannot %1 %2: %3").arg(action, path.Shown(), qt_error_string(error)), CauseOf(error));
}

int WriteFully(int descriptor, QByteArrayView bytes, qint64 offset)
{
    for (qsizetype done = 0; done < bytes.size();)
    {
        const char* next = bytes.data() + done;
        const qsizetype left = bytes.size() - done;
        // A write may take only part of the bytes. After 40 bytes at offset 100 the next pwrite
        // goes to 140, while plain write moves the file position itself.
        const ssize_t written =
            offset < 0 ? ::write(descriptor, next, left) : ::pwrite(descriptor, next, left, offset + done);
        // A signal came before anything was written, so the same part is tried again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return ENOSPC;
        done += written;
    }
    return 0;
}

void FlushFolderOf(const NativePath& diskPath)
{
    // For a bare file name the folder is empty, and "." turns it into the working directory, which
    // can be opened.
    const NativePath folder = diskPath.Folder() + '.';
    const Descriptor opened(::open(QFile::encodeName(folder.Text()), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot flush a folder, which is no reason to fail.
    if (opened && ::fsync(opened.Get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        Fail("flush", folder);
}
} // namespace Platform::Posix
