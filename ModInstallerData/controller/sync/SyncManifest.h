#pragma once

#include <QStringList>

#include <vector>

/// The savegame archives and settings files that the program folder holds, in the order in which they are sent.
QStringList SynchronisedFiles();

/// Whether a synchronised file of this name is a savegame archive, else it is a settings file.
bool IsSavesArchive(const QString& name);

/// "upload.xml": the files on the server.
struct SyncManifest
{
    /// The seven savegame archives and far more settings profiles than anybody keeps: each file that differs is
    /// fetched before any is put in place, so a manifest of more would mean that many downloads.
    static constexpr qsizetype MostFiles = 1'000;

    struct File
    {
        QString Name;
        QString MD5;

        bool operator==(const File&) const = default;
    };

    /// Throws `FormatError` for a name that is neither a savegame archive's nor a settings file's, so that a server can
    /// neither ask for other files nor overwrite them, and for more than `MostFiles` files.
    static SyncManifest Parse(const QByteArray& bytes);
    QByteArray ToBytes() const;

    QStringList Names() const;

    std::vector<File> Files;
};
