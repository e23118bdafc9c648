/*
 * Answers questions about files and folders and changes them through direct system calls, `QFile`,
 * `QDirIterator` and `std::filesystem`. A path is first turned into its place on disk, by
 * `DiskPath` or `Posix::Encoded`, and most queries then go through one `stat` helper. Existence
 * checks take a failed `stat` for "no", while calls that need a value report it through
 * `Posix::Fail`. Nothing is remembered between calls, so another process can make an answer stale
 * before the next call acts on it.
 */
#include "ModInstallerDataCore/platform/Files.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/Posix.h"

#include <QDir>
#include <QDirIterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

namespace Platform
{
namespace
{
// Follows links, so a link is judged by its target. None stands for every failure, a folder that
// may not be searched as well as a missing file.
std::optional<struct stat> Status(const FilePath& path)
{
    struct stat status = {};
    if (::stat(Posix::Encoded(path), &status) != 0)
        return std::nullopt;
    return status;
}

struct stat RequiredStatus(const FilePath& path)
{
    const auto status = Status(path);
    if (!status)
        Posix::Fail("examine", path);
    return *status;
}

// The change time is included because a program can set the modification time back after writing,
// but not this one.
FileIdentity IdentityFrom(const struct stat& status)
{
    // 2 s and 5 ns become 2'000'000'005.
    const auto nanoseconds = [](const timespec& time) { return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec; };
    return {status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

// The loop stops at one character, so "/" stays itself while "/a//" becomes "/a".
QString WithoutTrailingSlash(QString diskPath)
{
    while (diskPath.size() > 1 && diskPath.endsWith('/'))
        diskPath.chop(1);
    return diskPath;
}

// Links to folders are not descended into, since the iterator is not told to follow them.
QStringList List(const NativePath& folder, QDir::Filters kind, Depth depth)
{
    if (!FolderExists(folder))
        return {};
    // The root ends in exactly one slash, so cutting its length off an entry leaves a relative
    // name: with "/a/b/", five characters go and "/a/b/c/d" gives "c/d".
    const QString root = WithoutTrailingSlash(folder.Text()) + '/';
    QDirIterator entries(root, kind | QDir::Hidden | QDir::NoDotAndDotDot,
                         depth == Depth::Recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    QStringList names;
    while (entries.hasNext())
        names.append(entries.next().mid(root.size()));
    // The iterator promises no order.
    names.sort();
    return names;
}

// `remove_all` deletes a link itself and counts a missing path as success.
void RemoveTree(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error)
        Posix::Fail("remove", NativePath(QFile::decodeName(path.c_str())), error.value());
}
} // namespace

bool FileExists(const FilePath& path)
{
    const auto status = Status(path);
    return status && S_ISREG(status->st_mode);
}

bool FolderExists(const FilePath& path)
{
    const auto status = Status(path);
    return status && S_ISDIR(status->st_mode);
}

// Inode numbers repeat across file systems, so the device must match too. Two hard links to one
// file, or a link and its target, are the same; a missing file is the same as nothing.
bool IsSameFile(const FilePath& first, const FilePath& second)
{
    const auto one = Status(first);
    const auto other = Status(second);
    return one && other && one->st_dev == other->st_dev && one->st_ino == other->st_ino;
}

std::optional<FileIdentity> IdentityOf(const FilePath& path)
{
    const auto status = Status(path);
    return status ? std::optional(IdentityFrom(*status)) : std::nullopt;
}

FileIdentity IdentityOf(const QFile& file)
{
    struct stat status = {};
    if (::fstat(file.handle(), &status) != 0)
        Posix::Fail("examine", NativePath(file.fileName()));
    return IdentityFrom(status);
}

qint64 FileSize(const FilePath& path)
{
    return RequiredStatus(path).st_size;
}

QDateTime ModificationTime(const FilePath& path)
{
    const timespec time = RequiredStatus(path).st_mtim;
    // Rounds down to the millisecond: 3 s and 7'900'000 ns give 3007.
    return QDateTime::fromMSecsSinceEpoch(time.tv_sec * 1000 + time.tv_nsec / 1'000'000);
}

std::unique_ptr<QFile> OpenForReading(const FilePath& path)
{
    // The check and the opening share this result. If it is empty, the check takes the path as it
    // was given.
    const NativePath diskPath = DiskPath(path);
    // Opening a pipe would wait for a writer for ever. The path is looked up on disk once.
    if (!S_ISREG(RequiredStatus(diskPath.IsEmpty() ? path : FilePath(diskPath)).st_mode))
        throw IoError(QString("Cannot read %1: it is not a file").arg(path.Shown()));
    auto file = std::make_unique<QFile>(diskPath.Text());
    if (!file->open(QIODevice::ReadOnly))
        throw IoError(QString("Cannot read %1: %2").arg(path.Shown(), file->errorString()));
    return file;
}

QByteArray ReadFile(const FilePath& path)
{
    const auto file = OpenForReading(path);
    QByteArray bytes = file->readAll();
    // `readAll` returns what it got before a failure, so only the error state tells a cut-off
    // result from a whole file.
    if (file->error() != QFile::NoError)
        throw IoError(QString("Cannot read %1: %2").arg(path.Shown(), file->errorString()));
    return bytes;
}

void AppendToFile(const FilePath& path, QByteArrayView bytes)
{
    // One write in append mode, so that the entries of several processes do not mix; only a full disk splits it.
    const Posix::Descriptor file(::open(Posix::Encoded(path), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (!file)
        Posix::Fail("append to", path);
    if (const int error = Posix::WriteFully(file.Get(), bytes))
        Posix::Fail("append to", path, error);
}

QStringList ListFiles(const NativePath& folder, Depth depth)
{
    return List(folder, QDir::Files, depth);
}

QStringList ListFolders(const NativePath& folder)
{
    return List(folder, QDir::Dirs, Depth::TopOnly);
}

// Works from the top down by recursion: for "/a/b/c" with only "/a" present, the call for "/a/b"
// makes that folder before "/a/b/c" is made. It ends at the first folder that exists or at an
// empty parent.
void CreateFolder(const FilePath& path)
{
    const NativePath diskPath(WithoutTrailingSlash(DiskPath(path).Text()));
    if (FolderExists(diskPath))
        return;
    if (const NativePath parent = diskPath.Folder(); !parent.IsEmpty())
        CreateFolder(parent);
    if (::mkdir(QFile::encodeName(diskPath.Text()), 0777) != 0)
    {
        // Kept now, because the check below makes a system call that may overwrite `errno`.
        const int error = errno;
        // Another process may have been quicker.
        if (!FolderExists(diskPath))
            Posix::Fail("create the folder", path, error);
    }
    Posix::FlushFolderOf(diskPath);
}

void RemoveFile(const FilePath& path)
{
    const NativePath diskPath = DiskPath(path);
    // `unlink` removes a link, not its target. `ENOTDIR` means that a parent in the path is no
    // folder, so the file cannot exist either.
    if (::unlink(QFile::encodeName(diskPath.Text())) == 0)
        Posix::FlushFolderOf(diskPath);
    else if (errno != ENOENT && errno != ENOTDIR)
        Posix::Fail("remove", path);
}

// `rmdir` itself refuses a folder with contents, so no file added at the last moment is lost.
// Every other failure gives false as well.
bool RemoveFolderIfEmpty(const FilePath& path)
{
    return ::rmdir(Posix::Encoded(path)) == 0;
}

void EmptyFolder(const FilePath& path)
{
    // The slash has to go before the link check, because "link/" would be examined as the folder
    // behind it.
    const NativePath folder(WithoutTrailingSlash(DiskPath(path).Text()));
    if (QFileInfo(folder.Text()).isSymbolicLink())
        throw IoError(QString("Cannot empty %1: it is a link").arg(path.Shown()));
    if (!FolderExists(folder))
        return;

    std::error_code error;
    const std::filesystem::directory_iterator entries(QFile::encodeName(folder.Text()).toStdString(), error);
    if (error)
        Posix::Fail("list", path, error.value());
    for (const auto& entry : entries)
        RemoveTree(entry.path());
}

void RemoveFolderTree(const FilePath& path)
{
    // With a trailing separator the system would look through a link.
    RemoveTree(QFile::encodeName(WithoutTrailingSlash(DiskPath(path).Text())).toStdString());
}
} // namespace Platform
