/*
 * Makes, verifies and restores backups that lie beside the original files. A backup is a fixed
 * header followed by the file's bytes; for a file that did not exist it is the header alone.
 * `Write` makes every kind, `Check` verifies the header against the content, and both restores go
 * through `CheckKind` before they touch anything. The backup is deleted as the last step, so a
 * restore that fails halfway can be run again.
 */
#include "ModInstallerDataCore/game/Backup.h"

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/Md5.h"
#include "ModInstallerDataCore/formats/StreamHelpers.h"
#include "ModInstallerDataCore/game/Archive.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/GrowingFile.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

namespace Backup
{
namespace
{
constexpr QByteArrayView Magic("Zent");
// Magic 4, kind 1, two lengths of 8 and an MD5 of 16 bytes. It must match what `Serialize` writes.
constexpr qint64 HeaderSize = 37;

QByteArray Serialize(const Header& header)
{
    ByteWriter writer;
    writer.Bytes(Magic);
    writer.Value(quint8(header.Of));
    writer.Value(header.DataLength);
    writer.Value(header.Length);
    writer.Bytes(header.Md5);
    return writer.Data;
}

void Write(const QString& path, Kind kind, qint64 dataLength = 0)
{
    // A later copy could hold an already modified file, so the first backup wins.
    if (Platform::FileExists(PathOf(path)))
        return;

    Platform::FileReplacement backup(PathOf(path));
    // The MD5 of no bytes is the right one for an absent file, whose header then passes `Check`
    // with length 0.
    Header header{kind, dataLength, 0, Md5::Of({})};
    if (kind != Kind::Absence)
    {
        // Length and checksum are those of the bytes copied, all from one opening: a file that changes meanwhile
        // still gives a backup that passes its check. The header goes in front once they are known.
        const auto file = Platform::OpenForReading(path);
        header.Length = file->size();
        // Holds the header's place so that the content starts behind it. The checksum is not final
        // yet, but it already has its full length, so the header written later covers exactly
        // these bytes.
        backup.Write(Serialize(header));
        Md5::Digest digest;
        IO::StreamHelpers::ReadBlocks(*file, header.Length, [&](QByteArrayView block) {
            digest.Add(block);
            backup.Write(block);
        });
        header.Md5 = digest.Finish();
        // Back to the start, where the final header overwrites the provisional one.
        if (!backup.Device().seek(0))
            throw IoError("Cannot write " + PathOf(path) + ": " + backup.Device().errorString());
    }
    backup.Write(Serialize(header));
    backup.Commit();
}

std::unique_ptr<QFile> OpenBytes(const QString& backupPath)
{
    auto backup = Platform::OpenForReading(backupPath);
    // Reads past the header, leaving the file at the first original byte.
    IO::StreamHelpers::ReadBytes(*backup, HeaderSize);
    return backup;
}

Header CheckKind(const QString& backupPath, bool ofIndex)
{
    Header header = Check(backupPath);
    // An index backup must be restored together with its data file, so it is refused for single
    // files, and the other two kinds are refused for archives.
    if ((header.Of == Kind::ArchiveIndex) != ofIndex)
        throw FormatError(backupPath + " is the backup of another kind of file.");
    return header;
}

// Compares existence, then size, then MD5, so the file is hashed only when its size matches.
// `header` must come from a successful check of the same backup.
void PutBytesBack(const QString& backupPath, const Header& header, const QString& path)
{
    // A file that never changed needs no room on the disk, which may be full.
    if (Platform::FileExists(path) && Platform::FileSize(path) == header.Length && Md5::OfFile(path) == header.Md5)
        return;

    Platform::FileReplacement file(path);
    file.WriteFrom(*OpenBytes(backupPath), header.Length);
    file.Commit();
}
} // namespace

bool IsBackupName(const QString& name)
{
    return name.endsWith(Ending, Qt::CaseInsensitive);
}

QString FileOf(const QString& backupPath)
{
    // A skip pack loses only its last ending: "a.fat.skippack.zentBak" gives "a.fat.skippack",
    // which `DataFileOf` then refuses as no index.
    return IsBackupName(backupPath) ? backupPath.chopped(Ending.size()) : backupPath;
}

void OfArchive(const QString& indexPath)
{
    // The data file itself is not copied. As changes only append to it, its length is enough to
    // undo them.
    Write(indexPath, Kind::ArchiveIndex, Platform::FileSize(DataFileOf(indexPath)));
}

void OfFile(const QString& path)
{
    if (Platform::FolderExists(path))
        throw IoError(path + " is a folder.");
    // The file may be absent along with its folder, yet the backup needs that folder to lie in.
    Platform::CreateFolder(Platform::FolderOf(path));
    Write(path, Platform::FileExists(path) ? Kind::File : Kind::Absence);
}

Header Check(const QString& backupPath)
{
    const auto backup = Platform::OpenForReading(backupPath);
    const QByteArray bytes = IO::StreamHelpers::ReadBytes(*backup, HeaderSize);
    ByteReader reader(bytes);
    if (reader.Bytes(Magic.size()) != Magic)
    {
        Logging::Write("Wrong version of " + backupPath);
        throw FormatError(backupPath + " is not a backup.");
    }

    // Braces keep the reads in the order of the header's fields.
    const Header header{Kind(reader.Value<quint8>()), reader.Value<qint64>(), reader.Value<qint64>(),
                        reader.Bytes(Md5::Size).toByteArray()};
    // The stated length must account for the whole rest of the file: a backup of 137 bytes has to
    // say 100. The MD5 comes last, as it reads all the content.
    if (header.Of < Kind::ArchiveIndex || header.Of > Kind::Absence || header.DataLength < 0 ||
        header.Length != backup->size() - HeaderSize || Md5::Of(*backup, header.Length) != header.Md5)
        throw FormatError(backupPath + " is damaged.");
    return header;
}

QByteArray ReadIndex(const QString& backupPath)
{
    const Header header = CheckKind(backupPath, true);
    return IO::StreamHelpers::ReadBytes(*OpenBytes(backupPath), header.Length);
}

void RestoreArchive(const QString& backupPath, const QString& dataPath, const QString& indexPath)
{
    Logging::Write("Restoring original " + dataPath);
    const Header header = CheckKind(backupPath, true);
    // Original bytes are gone if the data is shorter, and the backup holds only the index, so
    // nothing could bring them back.
    if (Platform::FileSize(dataPath) < header.DataLength)
        throw FormatError(dataPath + " is shorter than it was when it was backed up.");

    // The header's checksum does not cover the data length, and a wrong one would cut the game's own files off.
    const QByteArray index = ReadIndex(backupPath);
    // Only the bounds matter here, so no version is asked for.
    if (!ArchiveIndex::Parse(index).FitsIn(header.DataLength))
        throw FormatError(backupPath + " is damaged.");

    // The index goes back before the cut; otherwise the modified index would for a while point
    // past the end of the data. On a second run, an index already restored is left alone and the
    // cut asks for the same length.
    PutBytesBack(backupPath, header, indexPath);
    Platform::CutFile(dataPath, header.DataLength);
    Platform::RemoveFile(backupPath);
}

void RestoreFile(const QString& path)
{
    const QString backupPath = PathOf(path);
    const Header header = CheckKind(backupPath, false);
    // The backup of an absent file has no content to put back; undoing means deleting what was
    // installed there.
    if (header.Of == Kind::Absence)
        Platform::RemoveFile(path);
    else
        PutBytesBack(backupPath, header, path);
    Platform::RemoveFile(backupPath);
}
} // namespace Backup
