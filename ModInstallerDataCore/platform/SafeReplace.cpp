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

[[noreturn]] void FailToWrite(const NativePath& target, const QString& reason, int error = 0)
{
    throw IoError(QString("Cannot write %1: %2").arg(target.Text(), reason), Posix::CauseOf(error));
}

[[noreturn]] void FailToWrite(const NativePath& target, const DirectFile& file)
{
    FailToWrite(target, file.errorString(), file.WriteError());
}

/// Returns 0 or the reason. Without this, a file readable only by its owner would come back readable by all.
int KeepPermissionsOf(const NativePath& target, int replacement)
{
    struct stat old = {};
    struct stat made = {};
    if (::stat(QFile::encodeName(target.Text()), &old) != 0 || ::fstat(replacement, &made) != 0 ||
        (old.st_mode & 0777) == (made.st_mode & 0777))
        return 0;
    // A file system that keeps no permissions refuses this, and the old file had none to keep.
    return ::fchmod(replacement, old.st_mode & 0777) != 0 && errno != ENOTSUP ? errno : 0;
}

void SetTime(DirectFile& file, const QDateTime& time, QFile::FileTime which, const NativePath& target)
{
    if (time.isValid() && !file.setFileTime(time, which))
        FailToWrite(target, file);
}
} // namespace

qint64 DirectFile::writeData(const char* data, qint64 length)
{
    if (writeError == 0)
        writeError = Posix::WriteFully(handle(), QByteArrayView(data, length));
    if (writeError == 0)
        return length;
    setErrorString(qt_error_string(writeError));
    return -1;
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

    if (const int failure = KeepPermissionsOf(target, file.handle()))
    {
        ::unlink(QFile::encodeName(file.fileName()));
        Posix::Fail("keep the permissions of", target, failure);
    }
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
    if (file.WriteError() != 0)
        FailToWrite(target, file);
    if (file.error() != QFile::NoError || !file.flush())
        FailToWrite(target, file);
    SetTime(file, modificationTime, QFile::FileModificationTime, target);
    SetTime(file, accessTime, QFile::FileAccessTime, target);
    if (::fsync(file.handle()) != 0)
        Posix::Fail("flush", target);
}

void FileReplacement::Close()
{
    Flush();
    file.close();
}

bool FileReplacement::IsIntact() const
{
    return file.isOpen() || QFileInfo::exists(file.fileName());
}

void FileReplacement::Commit()
{
    if (file.isOpen())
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
