#pragma once

#include <QString>

/// The copies of every edition's settings files and savegame archives that each start leaves in a folder of its own.
/// All editions share these folders and their list, "backups.xml".
class DatedBackups
{
public:
    static constexpr int FoldersKept = 20;

    /// `root` is the folder of the dated folders, with a trailing separator.
    explicit DatedBackups(QString root) : root(std::move(root)) {}

    /// Fills the folder of this start, lists it, and deletes the oldest ones. Throws when a copy cannot be made.
    void Create(const QString& startStamp) const;

private:
    void CopyFiles(const QString& startStamp) const;
    /// True when there was such a dated folder, and it is gone now.
    bool DeleteFolder(const QString& name) const;

    QString root;
};
