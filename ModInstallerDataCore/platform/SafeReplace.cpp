#include "ModInstallerDataCore/platform/SafeReplace.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/Posix.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace Platform
{
namespace
{
const QString UnfinishedPrefix = QStringLiteral(".ModInstaller-");
const QString UnfinishedEnding = QStringLiteral(".unfinished");

/// A file that the player has linked from elsewhere is replaced where it lies, so that the link survives.
NativePath FileBehind(const FilePath& path)
{
    const NativePath diskPath = DiskPath(path);
    const QFileInfo info(diskPath.Text());
    return info.isSymbolicLink() && info.exists() ? NativePath(info.canonicalFilePath()) : diskPath;
}

[[noreturn]] void FailToWrite(const NativePath& target, const DirectFile& file)
{
    throw IoError(QString("Cannot write %1: %2").arg(target.Text(), file.errorString()),
                  Posix::CauseOf(file.WriteError()));
}
} // namespace

qint64 DirectFile::writeData(const char* data, qint64 length)
{
    if (const int error = Posix::WriteAll(handle(), QByteArrayView(data, length)))
    {
        writeError = error;
        setErrorString(qt_error_string(error));
        return -1;
    }
    return length;
}

FileReplacement::FileReplacement(const FilePath& path) : target(FileBehind(path))
{
    if (target.FileName().isEmpty())
        throw IoError(QString("Cannot write \"%1\": it names no file").arg(path.Shown()));
    // Refused here, as the renaming would refuse it only after everything was written.
    const long longestName = ::pathconf(QFile::encodeName(target.Folder().Text()), _PC_NAME_MAX);
    if (longestName > 0 && QFile::encodeName(target.FileName()).size() > longestName)
        Posix::Fail("write", target, ENAMETOOLONG);

    file.setFileName(target.Folder().Text() + UnfinishedPrefix +
                     QString::number(QRandomGenerator::system()->generate64(), 16) + UnfinishedEnding);
    if (!file.open(QIODevice::ReadWrite | QIODevice::NewOnly))
        FailToWrite(target, file);
    // The lock tells RemoveUnfinishedReplacements that the writer lives.
    ::flock(file.handle(), LOCK_EX | LOCK_NB);

    struct stat old = {};
    if (::stat(QFile::encodeName(target.Text()), &old) == 0)
        ::fchmod(file.handle(), old.st_mode & 0777);
}

FileReplacement::~FileReplacement()
{
    if (!committed)
        ::unlink(QFile::encodeName(file.fileName()));
}

void FileReplacement::Write(QByteArrayView bytes)
{
    if (!bytes.isEmpty() && file.write(bytes.data(), bytes.size()) != bytes.size())
        FailToWrite(target, file);
}

void FileReplacement::WriteFrom(QIODevice& source, qint64 length)
{
    constexpr qint64 BlockSize = 1 << 20;
    QByteArray block(std::clamp<qint64>(length, 0, BlockSize), Qt::Uninitialized);
    while (length > 0)
    {
        const qint64 read = source.read(block.data(), std::min(length, BlockSize));
        if (read <= 0)
            throw IoError(QString("Cannot write %1: its source ends early").arg(target.Text()));
        Write(QByteArrayView(block).first(read));
        length -= read;
    }
}

void FileReplacement::SetPermissions(QFile::Permissions permissions)
{
    // File systems without permissions refuse this, and the file is no worse for it.
    if (!file.setPermissions(permissions))
        file.unsetError();
}

void FileReplacement::Flush()
{
    if (file.error() != QFile::NoError || !file.flush())
        FailToWrite(target, file);
    if (modificationTime.isValid() && !file.setFileTime(modificationTime, QFile::FileModificationTime))
        FailToWrite(target, file);
    if (::fsync(file.handle()) != 0)
        Posix::Fail("flush", target);
}

void FileReplacement::Commit()
{
    Flush();
    if (::rename(QFile::encodeName(file.fileName()), QFile::encodeName(target.Text())) != 0)
        Posix::Fail("replace", target);
    committed = true;
    // A program cannot be started while it is open for writing.
    file.close();
    Posix::FlushFolderOf(target);
}

void ReplaceFile(const FilePath& path, QByteArrayView bytes, Access access)
{
    FileReplacement replacement(path);
    if (access == Access::OwnerOnly)
        replacement.SetPermissions(QFile::ReadOwner | QFile::WriteOwner);
    replacement.Write(bytes);
    replacement.Commit();
}

void CopyFileOver(const FilePath& source, const FilePath& target)
{
    const auto original = OpenForReading(source);
    FileReplacement copy(target);
    copy.SetPermissions(original->permissions());
    copy.SetModificationTime(original->fileTime(QFile::FileModificationTime));
    copy.WriteFrom(*original, original->size());
    copy.Commit();
}

void MoveFileOver(const FilePath& source, const FilePath& target)
{
    const NativePath from = DiskPath(source);
    const NativePath to = DiskPath(target);
    if (IsSameFile(from, to))
        return;

    // A relative link would point elsewhere from its new place, so what it names is copied.
    if (!QFileInfo(from.Text()).isSymbolicLink())
    {
        if (::rename(QFile::encodeName(from.Text()), QFile::encodeName(to.Text())) == 0)
        {
            Posix::FlushFolderOf(to);
            Posix::FlushFolderOf(from);
            return;
        }
        if (errno != EXDEV)
            Posix::Fail("move", source);
    }
    CopyFileOver(from, to);
    RemoveFile(from);
}

void RemoveUnfinishedReplacements(const FilePath& folder, Depth depth)
{
    const NativePath diskFolder = DiskPath(folder) + '/';
    for (const QString& name : ListFiles(diskFolder, depth))
    {
        const NativePath path = diskFolder + name;
        if (!name.endsWith(UnfinishedEnding) || !path.FileName().startsWith(UnfinishedPrefix))
            continue;
        const Posix::Descriptor unfinished(::open(Posix::Encoded(path), O_RDONLY | O_CLOEXEC));
        if (unfinished && ::flock(unfinished.Get(), LOCK_EX | LOCK_NB) == 0)
            RemoveFile(path);
    }
}
} // namespace Platform
