#pragma once

#include <QByteArray>
#include <QString>

// A backup lies beside its file and holds a header, then the file's original bytes.
namespace Backup
{
inline const QString Ending = QStringLiteral(".zentBak");
/// Snapshots of a half-way state of an archive, left by other installers. They are only ever deleted.
inline const QString SkipPackEnding = QStringLiteral(".skippack.zentBak");

enum class Kind : quint8
{
    ArchiveIndex = 1,
    File = 2,
    /// There was no such file.
    Absence = 3
};

struct Header
{
    Kind Of = Kind::File;
    /// The original length of an archive's data file.
    qint64 DataLength = 0;
    qint64 Length = 0;
    QByteArray Md5;
};

inline QString PathOf(const QString& file)
{
    return file + Ending;
}

/// Whether the name is that of a backup, skip packs included.
bool IsBackupName(const QString& name);
/// The file that a backup belongs to; any other path as it is.
QString FileOf(const QString& backupPath);

// These make the backup durable before they return. An existing backup is the older one, and stays.
void OfArchive(const QString& indexPath);
void OfFile(const QString& path);

// These throw `FormatError` for a backup whose magic, kind, length or MD5 is wrong.
Header Check(const QString& backupPath);
QByteArray ReadIndex(const QString& backupPath);

/// Puts the index back, then cuts the data file, then deletes the backup. A damaged backup changes nothing.
void RestoreArchive(const QString& backupPath, const QString& dataPath, const QString& indexPath);

/// Puts the file back, or deletes it when there was none, then deletes the backup.
void RestoreFile(const QString& path);
} // namespace Backup
