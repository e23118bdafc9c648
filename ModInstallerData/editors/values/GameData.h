#pragma once

#include "ModInstallerDataCore/formats/BinaryObjectFile.h"
#include "ModInstallerDataCore/formats/GameType.h"
#include "ModInstallerDataCore/platform/Error.h"

class CoreClass;

/// Why an editor did not open. Each cause has a message of its own.
class EditorOpenError : public Error
{
public:
    enum class Cause
    {
        ArchiveUnreadable,
        GameFileMissing,
        GameFileDamaged,
        PackageDamaged
    };

    EditorOpenError(Cause reason, const QString& message) : Error(message), Reason(reason) {}

    Cause Reason;
};

/// Reads the editors' binary object files out of the archives of a verified game.
class GameData
{
public:
    explicit GameData(const CoreClass& engine);

    const GameType Game;
    /// Relative to the data folder, like every archive name.
    const QString PatchArchive;

    // The bytes of a binary object file, for `BinaryObjectFile`. Throw `EditorOpenError`.

    /// The file as it is now, installed mods included.
    QByteArray Read(const QString& archive, const QString& gamePath) const;
    /// The file as it was before any install.
    QByteArray ReadOriginal(const QString& archive, const QString& gamePath) const;

private:
    QByteArray ReadIndex(const QString& indexPath, const QString& gamePath) const;

    const CoreClass& core;
};
