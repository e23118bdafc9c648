#pragma once

#include "ModInstallerDataCore/platform/Paths.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QStringList>

#include <memory>
#include <optional>

// Files and folders by stored or native path (see Paths.h). Whatever fails throws `IoError`.
namespace Platform
{
bool FileExists(const FilePath& path);
bool FolderExists(const FilePath& path);
bool IsSameFile(const FilePath& first, const FilePath& second);

/// Tells a file from another that took its name since, and from itself once it was written again.
struct FileIdentity
{
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Size = 0;
    qint64 ModifiedNs = 0;
    qint64 ChangedNs = 0;

    bool operator==(const FileIdentity&) const = default;
};
/// None when there is no such file.
std::optional<FileIdentity> IdentityOf(const FilePath& path);
/// Of the file that is open, whatever its name leads to now.
FileIdentity IdentityOf(const QFile& file);
qint64 FileSize(const FilePath& path);
QDateTime ModificationTime(const FilePath& path);

QByteArray ReadFile(const FilePath& path);
std::unique_ptr<QFile> OpenForReading(const FilePath& path);

/// For the log only: every other file is written through SafeReplace.h.
void AppendToFile(const FilePath& path, QByteArrayView bytes);

enum class Depth
{
    TopOnly,
    Recursive
};

/// Sorted names relative to `folder`, with "/" between components; none when the folder is missing. A name is that of
/// its entry alone and joins only to the native folder: list a stored folder by its `DiskPath`.
QStringList ListFiles(const NativePath& folder, Depth depth = Depth::TopOnly);
QStringList ListFolders(const NativePath& folder);

/// Creates the missing parents too.
void CreateFolder(const FilePath& path);

/// A missing file is no error. The removal is on disk when this returns.
void RemoveFile(const FilePath& path);

/// False when the folder is missing or not empty.
bool RemoveFolderIfEmpty(const FilePath& path);

/// Removes everything inside the folder. A link is removed, never followed.
void EmptyFolder(const FilePath& path);

/// Removes the folder with its contents, following no link. A missing folder is no error.
void RemoveFolderTree(const FilePath& path);
} // namespace Platform
