/*
 * Exchanges the program's outdated files for those in the downloaded archives, and reverts the
 * exchange if a step fails. The order is fixed: check all archives, copy the old files to the
 * backup, unpack, then remove old files that got no successor. FileExchange records which files it
 * has backed up and which it has extracted, and Undo decides from these two lists what to do with
 * each name.
 */
#include "ModInstallerData/controller/updater/UpdateInstaller.h"

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/formats/ZipReader.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

namespace
{
QString ProgramPath(const QString& name)
{
    return Platform::JoinOutsideName(ModInstallerDataCore::Helpers::BaseDir(), name);
}

void RequireSafeEntries(const QString& archive)
{
    const ZipReader reader(ProgramPath(archive));
    for (const ZipEntry& entry : reader.Entries())
        if (!Platform::IsSafeOutsideName(entry.FullName) || entry.IsLink)
            throw FormatError(archive + " holds an entry that leads out of the program folder: " + entry.FullName);
}

/// An entry stands for the file of its name in the folder that holds it, and for the one in the program folder itself.
QStringList NamesOf(const ZipEntry& entry)
{
    // "a/b/c.dll" gives "c.dll" and "b\c.dll"; "c.dll" gives only itself. Backslashes match the
    // spelling that UpdatePlan uses for the outdated files.
    const QStringList components = QString(entry.FullName).replace('/', '\\').split('\\');
    QStringList names{components.last()};
    if (components.size() > 1)
        names << components.last(2).join('\\');
    return names;
}

/// An outdated file is copied to the backup folder and stays in place until its successor is complete, so that a kill
/// never leaves the program without one of its files.
class FileExchange
{
public:
    FileExchange(QStringList outdated, QString backupFolder)
        : outdated(std::move(outdated)), backupFolder(std::move(backupFolder))
    {
    }

    void BackUp()
    {
        Logging::Write("Backuping...");
        for (const QString& name : std::as_const(outdated))
        {
            Logging::Write("Backuping " + name);
            // A file that doesn't exist yet is new with this update. It gets no backup, and Undo
            // removes it if it was extracted.
            if (!Platform::FileExists(ProgramPath(name)))
                continue;
            // An existing copy is not overwritten: the exchange stops, and Undo moves back the
            // files copied so far.
            if (Platform::FileExists(BackupPath(name)))
                throw IoError(BackupPath(name) + " exists already.");
            Platform::CreateFolder(Platform::FolderOf(BackupPath(name)));
            Platform::CopyFileOver(ProgramPath(name), BackupPath(name));
            // Noted only after the copy has succeeded, so Undo never puts an incomplete copy over
            // the original.
            backedUp << name;
        }
        Logging::Write("Backup done.");
    }

    void Unpack(const QString& archive)
    {
        const ZipReader reader(ProgramPath(archive));
        // Entries that match no outdated file are skipped. If several entries or archives supply
        // the same name, the last one stays.
        for (const ZipEntry& entry : reader.Entries())
            for (const QString& name : NamesOf(entry))
                if (outdated.contains(name))
                    Extract(reader, entry, name);
    }

    void RemoveFilesWithoutSuccessor()
    {
        for (const QString& name : std::as_const(backedUp))
            if (!extracted.contains(name))
                Platform::RemoveFile(ProgramPath(name));
    }

    void Undo() noexcept
    {
        for (const QString& name : std::as_const(outdated))
        {
            // Each name gets its own attempt, so one file that can't be put back doesn't keep the
            // others from being tried.
            Logging::Attempt("Can't put " + name + " back!", [&] {
                if (backedUp.contains(name))
                    Platform::MoveFileOver(BackupPath(name), ProgramPath(name));
                else if (extracted.contains(name))
                    Platform::RemoveFile(ProgramPath(name));
            });
        }
    }

private:
    QString BackupPath(const QString& name) const { return Platform::JoinOutsideName(backupFolder, name); }

    void Extract(const ZipReader& reader, const ZipEntry& entry, const QString& name)
    {
        // A replacement keeps the old file's permissions; only a new program needs them from the archive.
        Platform::FileReplacement file(ProgramPath(name));
        if (entry.IsExecutable)
            file.SetPermissions(file.Device().permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
        reader.Read(entry, [&](QByteArrayView block) { file.Write(block); });
        file.Commit();
        // Comes after the commit, so the list holds only files that are really in place.
        extracted << name;
    }

    QStringList outdated;
    QString backupFolder;
    QStringList backedUp;
    QStringList extracted;
};
} // namespace

void InstallUpdate(const UpdatePlan& plan, const QString& backupFolder,
                   const std::function<void(const QString& archive)>& onUnpacking)
{
    // All archives are checked before the first file changes, so a refused one leaves nothing to
    // undo.
    for (const QString& archive : plan.Archives)
        RequireSafeEntries(archive);

    FileExchange exchange(plan.OutdatedFiles, backupFolder);
    try
    {
        exchange.BackUp();
        Logging::Write("Unzipping...");
        for (const QString& archive : plan.Archives)
        {
            Logging::Write("Unzipping " + archive);
            // Runs inside the try block, so an exception from the callback also undoes the
            // exchange.
            onUnpacking(archive);
            exchange.Unpack(archive);
        }
        // Has to wait for the last archive, since any of them may bring the successor of a file.
        exchange.RemoveFilesWithoutSuccessor();
        Logging::Write("Unzipping done.");
    }
    catch (...)
    {
        exchange.Undo();
        throw;
    }
}
