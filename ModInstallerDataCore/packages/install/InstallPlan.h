#pragma once

#include "ModInstallerDataCore/game/GameFiles.h"
#include "ModInstallerDataCore/game/Records.h"
#include "ModInstallerDataCore/packages/model/Package.h"
#include "ModInstallerDataCore/packages/replace/ReplacerEngine.h"

// Archives go by their `ComparableName` here.

/// A file that is copied out of a package.
struct PlannedCopy
{
    const Package* Owner;
    QString Source;
    /// Empty for an external file.
    QString Archive;
    QString Target;
};

/// A binary object file with the edits of all packages, in their order.
struct PlannedEdit
{
    QString GameFile;
    /// Where the file is read and written; empty while it has been found nowhere.
    QString Archive;
    std::vector<ReplacerEngine::Edit> Edits;
};

/// A binary with the byte patterns of all packages, in their order.
struct PlannedPatch
{
    QString Binary;
    std::vector<std::pair<const Package*, const BinaryReplace*>> Replaces;
};

/// What a selection changes: conditions applied, and of several files for one target only the last package's.
/// It points into the packages, which must outlive it.
class InstallPlan
{
public:
    InstallPlan(GameType game, const PackageList& packages);

    /// Looks through the game's own archives for the edited files that no package supplies.
    void LocateEditedFiles(const GameFolder& game, const KnownGame& known);

    /// The archives that change, each once.
    QStringList Archives() const;
    /// The first copy to an archive that `IsMissingArchive`; or null.
    const PlannedCopy* CopyToMissingArchive(const GameFolder& game, const KnownGame& known) const;
    /// The binaries and external files that change, relative to the game's root, each once.
    QStringList LooseFiles() const;

    std::vector<const Package*> Included;
    std::vector<PlannedCopy> Copies;
    std::vector<PlannedEdit> Edits;
    std::vector<PlannedPatch> Patches;

private:
    void PlanCopies(GameType game);
    void PlanEdits(GameType game);
    void PlanPatches();
};

/// Whether the installation does not have the archive: the game does not know it, or it is an add-on's of which neither
/// file exists. One of which a file is missing is damaged, and the verification says so.
bool IsMissingArchive(const GameFolder& game, const KnownGame& known, const QString& archive);

/// The included named packages, for the installed-packages record.
std::vector<InstalledPackage> DescribeInstalled(const PackageList& packages);
