/*
 * Reads a game file out of an archive, as it is now or from the index's backup, and reports an
 * unreadable archive and a missing file as different causes.
 */
#include "ModInstallerData/editors/values/GameData.h"

#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/game/Backup.h"
#include "ModInstallerDataCore/platform/Files.h"

GameData::GameData(const CoreClass& engine)
    : Game(engine.Game), PatchArchive(engine.GameEdition.PatchIndexName()), core(engine)
{
}

QByteArray GameData::Read(const QString& archive, const QString& gamePath) const
{
    return ReadIndex(core.RequiredGame().Archive(archive), gamePath);
}

QByteArray GameData::ReadOriginal(const QString& archive, const QString& gamePath) const
{
    const QString index = core.RequiredGame().Archive(archive);
    const QString backup = index + Backup::Ending;
    // Without a backup the current index is taken as the original.
    return ReadIndex(Platform::FileExists(backup) ? backup : index, gamePath);
}

QByteArray GameData::ReadIndex(const QString& indexPath, const QString& gamePath) const
{
    QByteArray bytes;
    try
    {
        bytes = core.GetFileFromDat(indexPath, gamePath);
    }
    catch (const Error&)
    {
        throw EditorOpenError(EditorOpenError::Cause::ArchiveUnreadable, ExceptionText());
    }
    // Thrown outside the try block, whose handler would otherwise catch it as an Error and report
    // an unreadable archive. A file of zero length counts as missing too.
    if (bytes.isEmpty())
        throw EditorOpenError(EditorOpenError::Cause::GameFileMissing, gamePath + " is not in " + indexPath);
    return bytes;
}
