#pragma once

#include "ModInstallerDataCore/game/Edition.h"

#include <optional>

/// One installation of a game: where its files lie. Folders end with a separator.
class GameFolder
{
public:
    GameFolder(const Edition& edition, const QString& root);

    /// None unless the path ends with the edition's data folder and patch index, in any case and with any separator.
    static std::optional<GameFolder> FromPatchFile(const Edition& edition, const QString& patchFile);

    const Edition& Game() const { return *edition; }
    const QString& Root() const { return root; }
    QString BinFolder() const { return root + Edition::BinFolder; }
    QString DataFolder() const { return root + Edition::DataFolder; }
    QString Executable() const { return root + edition->RelativeExe(); }
    QString PatchFile() const { return root + edition->RelativePatch(); }

    /// A file by its name relative to the root. Throws `FormatError` for a name that leads out of it.
    QString File(const QString& name) const;
    /// An archive's index by its name relative to the data folder. Throws likewise.
    QString Archive(const QString& name) const;

private:
    const Edition* edition;
    QString root;
};

/// The one spelling of a relative name, for comparing: lower case, single "\" between components, no "." component.
QString ComparableName(const QString& name);
