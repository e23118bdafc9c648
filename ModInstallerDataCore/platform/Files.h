#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QStringList>

#include <memory>

// Files and folders by stored path (see Paths.h). Whatever fails throws `IoError`.
namespace Platform
{
bool FileExists(const QString& path);
bool FolderExists(const QString& path);
bool IsSameFile(const QString& first, const QString& second);
qint64 FileSize(const QString& path);
QDateTime ModificationTime(const QString& path);

QByteArray ReadFile(const QString& path);
std::unique_ptr<QFile> OpenForReading(const QString& path);

/// For the log only: every other file is written through SafeReplace.h.
void AppendToFile(const QString& path, QByteArrayView bytes);

enum class Depth
{
    TopOnly,
    Recursive
};

/// Sorted names relative to `folder`, with "/" between components; none when the folder is missing.
QStringList ListFiles(const QString& folder, Depth depth = Depth::TopOnly);
QStringList ListFolders(const QString& folder);

/// Creates the missing parents too.
void CreateFolder(const QString& path);

/// A missing file is no error. The removal is on disk when this returns.
void RemoveFile(const QString& path);

/// False when the folder is missing or not empty.
bool RemoveFolderIfEmpty(const QString& path);

/// Removes everything inside the folder. A link is removed, never followed.
void EmptyFolder(const QString& path);

/// Removes the folder with its contents, following no link. A missing folder is no error.
void RemoveFolderTree(const QString& path);
} // namespace Platform
