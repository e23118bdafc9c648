#pragma once

#include <QStringList>

#include <vector>

/// One snapshot of a savegame archive. The four lists are parallel: element i of each describes file i.
struct SavesEntry
{
    QString Name;
    /// The key: the local time in ticks at which the snapshot was made.
    qint64 Index = 0;
    /// Relative to the profile folder.
    QStringList Files;
    /// Last-write times in ticks; a converted archive may hold any text here.
    QStringList Times;
    /// In whole KiB.
    QStringList Sizes;
    /// The names of the archive's entries.
    QStringList IDs;
};

/// Snapshots in the order in which they are listed.
class SavesEntries
{
public:
    /// Throws `FormatError` when the key is taken.
    void Add(SavesEntry snapshot);
    /// Null when there is none.
    const SavesEntry* Find(qint64 index) const;

    auto begin() const { return snapshots.begin(); }
    auto end() const { return snapshots.end(); }

    /// False for those of an archive that could not be read to its end: they are the ones before the damage.
    bool IsWhole() const { return whole; }
    void MarkCut() { whole = false; }

private:
    std::vector<SavesEntry> snapshots;
    bool whole = true;
};
