#pragma once

#include "ModInstallerDataCore/game/Edition.h"

#include <vector>

// Every MD5 here is lower-case hexadecimal text.

struct KnownBinary
{
    /// Relative to the game's root.
    QString Path;
    qint64 Size = 0;
    QString MD5;
};

struct KnownArchive
{
    /// The index, relative to the data folder.
    QString Path;
    QString IndexMD5;
    qint64 DataSize = 0;
    /// Of the data file's first `HashedDataSize` bytes.
    QString DataMD5;

    static constexpr qint64 HashedDataSize = 1 << 20;
};

/// The untouched files of the supported version of one edition.
struct KnownGame
{
    QString Code;
    QString Version;
    QString SteamAppId;
    std::vector<KnownBinary> Binaries;
    std::vector<KnownArchive> Archives;

    /// Null when unknown. Case and the kind of separator do not count.
    const KnownBinary* FindBinary(const QString& path) const;
    const KnownArchive* FindArchive(const QString& path) const;
};

/// The checksums of the games' own files: "bin\GameFiles.xml" in the program folder.
struct GameFiles
{
    static QString DefaultPath();

    /// A missing file knows no game; neither does a malformed one, which is logged.
    static GameFiles Load(const QString& path = DefaultPath());
    void Save(const QString& path = DefaultPath()) const;

    /// Null when no version of the edition is supported.
    const KnownGame* Find(const Edition& edition) const;

    std::vector<KnownGame> Games;
};

class GameFolder;

/// The checksums of files as they are on disk now.
KnownBinary DescribeBinary(const GameFolder& game, const QString& path);
KnownArchive DescribeArchive(const GameFolder& game, const QString& path);

/// The MD5 of a file's first `KnownArchive::HashedDataSize` bytes, and of no more than `limit`.
QByteArray Md5OfFileStart(const QString& path, qint64 limit = KnownArchive::HashedDataSize);
