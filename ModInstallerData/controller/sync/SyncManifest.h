#pragma once

#include <QStringList>

#include <vector>

/// The savegame archives and settings files that the program folder holds, in the order in which they are sent.
QStringList SynchronisedFiles();

/// "upload.xml": the files on the server.
struct SyncManifest
{
    struct File
    {
        QString Name;
        QString MD5;

        bool operator==(const File&) const = default;
    };

    /// Throws `FormatError` for a name that is neither a savegame archive's nor a settings file's, so that a server can
    /// neither ask for other files nor overwrite them.
    static SyncManifest Parse(const QByteArray& bytes);
    QByteArray ToBytes() const;

    QStringList Names() const;

    std::vector<File> Files;
};
