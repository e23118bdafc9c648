#pragma once

#include "ModInstallerDataCore/platform/Files.h"

#include <QFile>

#include <list>

namespace Platform
{
/// A file whose writes go straight to the system, so that a failure keeps the system's reason: a buffered one that a
/// full disk stops part of the way says only "Unknown error".
class DirectFile : public QFile
{
public:
    /// The reason why a write failed, or empty. It stays, and later writes fail too: the file has a gap or lacks its
    /// end.
    QString WriteFailure() const { return writeError ? qt_error_string(writeError) : QString(); }
    /// The errno of that write; 0 while none failed.
    int WriteError() const { return writeError; }

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    int writeError = 0;
};

/// Writes a file beside its target and puts it in place on `Commit`, so that a kill or a full disk leaves the old file
/// or the new one. The old file's permissions are kept. Without `Commit` nothing changes. Failures throw `IoError`.
class FileReplacement
{
public:
    /// The target's folder must exist.
    explicit FileReplacement(const FilePath& path);
    ~FileReplacement();
    Q_DISABLE_COPY_MOVE(FileReplacement)

    void Write(QByteArrayView bytes);

    /// Writes the next `length` bytes of `source`.
    void WriteFrom(QIODevice& source, qint64 length);

    /// For writers that have to seek. A write that fails through it fails the replacement too.
    QFile& Device() { return file; }

    void SetPermissions(QFile::Permissions permissions);
    void SetModificationTime(const QDateTime& time) { modificationTime = time; }
    void SetAccessTime(const QDateTime& time) { accessTime = time; }

    /// Does all of `Commit` that a full disk can fail.
    void Flush();
    /// Flushes and closes the file, so that many replacements that wait for their commit hold no descriptors. A closed
    /// one no longer tells `RemoveUnfinishedReplacements` that its writer lives: see `IsIntact`.
    void Close();
    /// False when a closed replacement's file has gone meanwhile, which `Commit` would then fail to put in place.
    bool IsIntact() const;
    void Commit();

private:
    friend void CommitTogether(std::list<FileReplacement>& replacements, const FilePath& folder);
    void PutInPlace();

    /// The name as given, which may be a link to `target`.
    NativePath named;
    NativePath target;
    DirectFile file;
    QDateTime modificationTime;
    QDateTime accessTime;
    bool committed = false;
};

/// Puts replacements that belong together in place as one: a kill, a crash or a power cut at any instant leaves all
/// the old files or all the new ones. Each is flushed, then a record of the renames to come is put in `folder`, and
/// that record is the moment from which on the new files count: what a killed process left of them is put in place by
/// `RemoveUnfinishedReplacements` of that folder. Every target must lie in `folder` or below it.
void CommitTogether(std::list<FileReplacement>& replacements, const FilePath& folder);

enum class Access
{
    /// The permissions of the file that is replaced, else those of any new file.
    Usual,
    /// Only this user may read or write it.
    OwnerOnly
};

void ReplaceFile(const FilePath& path, QByteArrayView bytes, Access access = Access::Usual);

/// Replaces `target` by a copy of `source` with its permissions and modification time.
void CopyFileOver(const FilePath& source, const FilePath& target);

/// Moves a file, also to another file system. An existing target goes only once the new one is in place.
void MoveFileOver(const FilePath& source, const FilePath& target);

/// Removes the half-written files that a killed process left in the folder, once it has put in place those that a
/// record of `CommitTogether` names. Those of a live process stay.
void RemoveUnfinishedReplacements(const FilePath& folder, Depth depth = Depth::TopOnly);
} // namespace Platform
