#pragma once

#include "ModInstallerDataCore/game/Compression.h"

#include <optional>
#include <vector>

struct ArchiveEntry
{
    quint64 Hash = 0;
    quint64 Offset = 0;
    quint32 StoredSize = 0;
    quint32 OriginalSize = 0;
    Compression Method = Compression::Stored;
};

/// The ".fat" file of an archive: where each game file lies in the ".dat" file beside it.
class ArchiveIndex
{
public:
    explicit ArchiveIndex(quint32 version) : version(version) {}

    /// Throws `FormatError`, also for an index of another version than the expected one.
    static ArchiveIndex Parse(QByteArrayView bytes, std::optional<quint32> expectedVersion = {});
    QByteArray Serialize() const;

    /// In ascending order of hash.
    const std::vector<ArchiveEntry>& Entries() const { return entries; }
    /// Null when there is none.
    const ArchiveEntry* Find(quint64 hash) const;

    /// Adds the entries. Each takes the place of an earlier one with its hash.
    void Put(const std::vector<ArchiveEntry>& added);

    /// Whether every entry lies within a data file of that length.
    bool FitsIn(qint64 dataSize) const;

private:
    quint32 version;
    std::vector<ArchiveEntry> entries;
};
