/*
 * Builds the paths of one installation from its root and brings relative names into a comparable
 * form.
 */
#include "ModInstallerDataCore/game/GameFolder.h"

#include "ModInstallerDataCore/platform/Paths.h"

// A root that ends in a separator has an empty file name and stays as it is; otherwise one is
// added, since the folder getters simply append to it.
GameFolder::GameFolder(const Edition& edition, const QString& root)
    : edition(&edition), root(Platform::FileNameOf(root).isEmpty() ? root : root + '\\')
{
}

std::optional<GameFolder> GameFolder::FromPatchFile(const Edition& edition, const QString& patchFile)
{
    const QString ending = edition.RelativePatch();
    // The extra "\" demands a whole component, so "Olddata_win32\patch.fat" is refused. Swapping
    // separators keeps the length, so chopping the original text below leaves the root with its
    // trailing separator.
    if (!QString(patchFile).replace('/', '\\').endsWith('\\' + ending, Qt::CaseInsensitive))
        return std::nullopt;
    return GameFolder(edition, patchFile.chopped(ending.size()));
}

QString GameFolder::File(const QString& name) const
{
    return Platform::JoinOutsideName(root, name);
}

QString GameFolder::Archive(const QString& name) const
{
    return Platform::JoinOutsideName(DataFolder(), name);
}

QString ComparableName(const QString& name)
{
    // "Bin/.//X.exe" becomes "bin\x.exe"; a ".." component stays.
    QStringList components = name.toLower().replace('/', '\\').split('\\', Qt::SkipEmptyParts);
    components.removeAll(QStringLiteral("."));
    return components.join('\\');
}
