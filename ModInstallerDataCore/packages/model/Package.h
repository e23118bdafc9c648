#pragma once

#include "ModInstallerDataCore/packages/model/PackageLoadData.h"
#include "ModInstallerDataCore/packages/model/PackageParts.h"

/// The numbers are also the states of a list entry.
enum class PackageState
{
    Excluded = 0,
    Included = 1,
    /// Included, but in conflict or with an unmet dependency.
    InConflict = 2
};

/// What one info document of a package file describes.
class Package
{
public:
    static inline const QString NoName = QStringLiteral("--noname--");
    static inline const QString NoCategory = QStringLiteral("0");
    static inline const QString OwnCategoryId = QStringLiteral("99999");

    PackageLoadData LoadData;
    /// The full name of the info document inside the container.
    QString DocumentName;
    /// For an unnamed child: the first named package of its file.
    std::shared_ptr<const Package> Parent;
    /// The position in `CoreClass::Packages`.
    int Index = 0;

    QString Name = NoName;
    QString Author;
    QString Description;
    QString Header1, Header2, Header3;
    QString HeaderPicture1, HeaderPicture2, HeaderPicture3;
    QString Category = NoCategory;
    std::optional<QString> OwnCategory;
    bool DefaultInclude = false;
    bool Plus18 = false;
    bool IsScriptPackage = false;

    /// The groups of which only one package may be included.
    QStringList OnlyOne;
    std::optional<std::vector<PackageDependency>> Dependencies;
    /// A dependency applies only under some option value.
    bool DependencyHasOption = false;
    /// Null when the document has no option list. An unnamed child shares its parent's.
    std::shared_ptr<std::vector<PackageOption>> Options;

    std::vector<PackageFile> Files;
    std::vector<PackageFile> ExternalFiles;
    std::vector<PkgReplace> Replaces;
    std::vector<BinaryReplace> BinaryReplaces;
    std::vector<PackageScriptFile> ScriptFiles;

    bool Include = false;
    /// These two are results of `CoreClass::VerifySelectedPackages`.
    PackageState SelectState = PackageState::Excluded;
    bool DependencyMissing = false;

    /// For the controller: the position of the package's entry in the visible list, or -1.
    int ListRow = -1;

    bool IsNamed() const { return Name != NoName; }
    /// The name by which the user knows it: an unnamed child goes by its parent's.
    const QString& ShownName() const { return Parent ? Parent->Name : Name; }

    /// Sets `Include` and the `SelectState` to match.
    void SetIncluded(bool include);
    /// Does nothing when the package has no such option.
    void SelectOption(const QString& optionId, int index);

    /// Whether a text of the option's selected value satisfies all comma-separated conditions.
    bool OptionConditions(const QString& optionId, const QString& conditions, int textIndex) const;
    /// Whether a part counts under the selected values. Always, in a package without options.
    bool Applies(const OptionCondition& part) const;
};

/// Shared, so that background work can keep a package through a reload.
using PackageList = std::vector<std::shared_ptr<Package>>;
