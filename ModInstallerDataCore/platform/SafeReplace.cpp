#include "ModInstallerDataCore/platform/SafeReplace.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/Posix.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSet>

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
/// A record of `CommitTogether`: for each file, the name of its unfinished file and its target below the folder.
const QString RecordEnding = QStringLiteral(".renames");
/// Far beyond what the most files that a savegame archive or a backup manifest may name take.
constexpr qint64 LargestRecord = 16 << 20;

bool IsUnfinishedFile(const NativePath& path)
{
    return path.FileName().startsWith(UnfinishedPrefix) && path.FileName().endsWith(UnfinishedEnding);
}

bool IsRecord(const NativePath& path)
{
    return path.FileName().startsWith(UnfinishedPrefix) && path.FileName().endsWith(RecordEnding);
}

NativePath UnfinishedBeside(const NativePath& target, const QString& ending)
{
    return target.Folder() + UnfinishedPrefix + QString::number(QRandomGenerator::system()->generate64(), 16) + ending;
}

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

FileReplacement::FileReplacement(const FilePath& path) : named(DiskPath(path)), target(FileBehind(path))
{
    if (target.FileName().isEmpty())
        throw IoError(QString("Cannot write \"%1\": it names no file").arg(path.Shown()));
    // Refused here, as the renaming would refuse it only after everything was written.
    const long longestName = ::pathconf(QFile::encodeName(target.Folder().Text()), _PC_NAME_MAX);
    if (longestName > 0 && QFile::encodeName(target.FileName()).size() > longestName)
        Posix::Fail("write", target, ENAMETOOLONG);

    file.setFileName(UnfinishedBeside(target, UnfinishedEnding).Text());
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
    PutInPlace();
}

void FileReplacement::PutInPlace()
{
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

void CommitTogether(std::list<FileReplacement>& replacements, const FilePath& folder)
{
    if (replacements.empty())
        return;
    QString below = DiskPath(folder).Text();
    if (!below.endsWith('/'))
        below += '/';
    QJsonArray renames;
    for (FileReplacement& replacement : replacements)
    {
        if (replacement.file.isOpen())
            replacement.Flush();
        if (!replacement.named.Text().startsWith(below))
            throw IoError(QString("Cannot write %1: it lies outside %2").arg(replacement.named.Text(), below));
        renames.append(
            QJsonArray{NativePath(replacement.file.fileName()).FileName(), replacement.named.Text().mid(below.size())});
    }

    // The lock tells RemoveUnfinishedReplacements that the renames are under way, and it outlives the record's
    // own replacement, as a duplicate shares it.
    FileReplacement record(UnfinishedBeside(NativePath(below), RecordEnding));
    record.Write(QJsonDocument(renames).toJson(QJsonDocument::Compact));
    record.Flush();
    const Posix::Descriptor underWay(::dup(record.file.handle()));
    record.Commit();

    // From here on the new files count: one that fails to be put in place stays for the next clean-up to finish.
    for (FileReplacement& replacement : replacements)
        replacement.committed = true;
    for (FileReplacement& replacement : replacements)
        replacement.PutInPlace();
    RemoveFile(record.target);
}

namespace
{
struct RecordedRename
{
    NativePath Unfinished;
    NativePath Target;
};

/// What a record names, each unfinished file beside its target. Nothing for a record that is no such record: one
/// from outside may rename only unfinished files onto names below its own folder.
std::optional<std::vector<RecordedRename>> ReadRecord(const NativePath& record)
{
    if (FileSize(record) > LargestRecord)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(ReadFile(record));
    std::vector<RecordedRename> renames;
    for (const QJsonValue value : document.array())
    {
        const QJsonArray pair = value.toArray();
        const QString unfinished = pair.at(0).toString();
        const QString target = pair.at(1).toString();
        if (pair.size() != 2 || !IsSafeOutsideName(target) || unfinished.contains('/') || unfinished.contains('\\') ||
            !IsUnfinishedFile(NativePath(unfinished)))
            return std::nullopt;
        const NativePath behind = FileBehind(JoinOutsideName(record.Folder(), target));
        renames.push_back({behind.Folder() + unfinished, behind});
    }
    if (!document.isArray())
        return std::nullopt;
    return renames;
}

/// Puts in place what a record that a killed process left names. Those of a live process go into `underWay`.
void FinishRecordedRenames(const NativePath& record, QSet<QString>& underWay)
{
    const Posix::Descriptor held(::open(Posix::Encoded(record), O_RDONLY | O_CLOEXEC));
    if (!held)
        return;
    const bool live = ::flock(held.Get(), LOCK_EX | LOCK_NB) != 0;
    const std::optional<std::vector<RecordedRename>> renames = ReadRecord(record);
    for (const RecordedRename& rename : renames.value_or(std::vector<RecordedRename>()))
    {
        if (live)
            underWay.insert(rename.Unfinished.Text());
        else if (::rename(Posix::Encoded(rename.Unfinished), Posix::Encoded(rename.Target)) == 0)
            Posix::FlushFolderOf(rename.Target);
        else if (errno != ENOENT)
            Posix::Fail("replace", rename.Target);
    }
    if (!live)
        RemoveFile(record);
}
} // namespace

void RemoveUnfinishedReplacements(const FilePath& folder, Depth depth)
{
    const NativePath diskFolder = DiskPath(folder) + '/';
    const QStringList names = ListFiles(diskFolder, depth);
    QSet<QString> underWay;
    for (const QString& name : names)
        if (IsRecord(diskFolder + name))
            FinishRecordedRenames(diskFolder + name, underWay);
    for (const QString& name : names)
    {
        const NativePath path = diskFolder + name;
        if (!IsUnfinishedFile(path) || underWay.contains(path.Text()))
            continue;
        const Posix::Descriptor unfinished(::open(Posix::Encoded(path), O_RDONLY | O_CLOEXEC));
        if (unfinished && ::flock(unfinished.Get(), LOCK_EX | LOCK_NB) == 0)
            RemoveFile(path);
    }
}
} // namespace Platform
