/*
 * Keeps the snapshots in the order of adding and searches them one by one; Add refuses a taken
 * key, and a pointer from Find lasts only until the next Add.
 */
#include "ModInstallerData/editors/savegames/SavesEntry.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <algorithm>

void SavesEntries::Add(SavesEntry snapshot)
{
    if (Find(snapshot.Index))
        throw FormatError(QString("Two snapshots have the index %1.").arg(snapshot.Index));
    snapshots.push_back(std::move(snapshot));
}

const SavesEntry* SavesEntries::Find(qint64 index) const
{
    const auto found = std::ranges::find(snapshots, index, &SavesEntry::Index);
    return found == snapshots.end() ? nullptr : &*found;
}
