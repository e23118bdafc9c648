/*
 * Sorts an offered file into a package, a modpack or a reason for refusal. The extension chooses
 * the check, which fills in the name on its way and returns the verdict. All of it runs inside one
 * logged attempt, so a check that throws leaves the initial `Invalid` standing, though a name
 * found before that is kept.
 */
#include "ModInstallerData/controller/library/IncomingFile.h"

#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/packages/containers/PackageArchive.h"
#include "ModInstallerDataCore/packages/containers/PackageKind.h"
#include "ModInstallerDataCore/packages/loading/InfoDocuments.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <QFileInfo>

#include <algorithm>

using Verdict = IncomingFile::Verdict;

namespace
{
Verdict Refuse(Verdict verdict, const QString& logLine)
{
    Logging::Write(logLine);
    return verdict;
}

// The name is filled in before the checks, so that a refused modpack still carries it; without one
// of its own it goes by its file name. A damaged table can be refused only by an exception, which
// ends as `Invalid`.
Verdict ExamineModpack(const Platform::FilePath& given, const Edition& edition, IncomingFile& file)
{
    const QString& path = given.Shown();
    const ModPackInfo info = CoreClass::ParseModPack(given);
    file.Name = info.Name.value_or(file.FileName);
    if (info.GameType != edition.Game)
        return Refuse(Verdict::ModpackForOtherGame, path + " is for different game.");
    if (!ModPack::IsFileName(file.FileName, edition.Code))
        return Refuse(Verdict::MisnamedModpack, path + " lacks the game's code in its name.");
    // An unfinished download must not take the place of a modpack that works.
    ModPack::CheckTable(given);
    return Verdict::Modpack;
}

Verdict ExaminePackage(const Platform::FilePath& given, IncomingFile& file)
{
    const QString& path = given.Shown();
    std::vector<InfoDocument> documents;
    // An unsupported container is not opened. It leaves `documents` empty and is refused below for
    // its empty name.
    if (PackageKindOf(path) != PackageKind::Unsupported)
        documents =
            ReadInfoDocuments(*PackageArchive::LoadArchive(PackageLoadData::AtPath(given)), CoreClass::IssuerIds());

    // The first document that has a name decides, even if that name is empty.
    const auto named = std::ranges::find_if(documents, [](const auto& each) { return each.PackageName().has_value(); });
    if (named != documents.end())
        file.Name = *named->PackageName();
    if (file.Name.isEmpty())
        return Refuse(Verdict::Invalid, path + " is not valid k3 package. No info found. Package name is empty.");
    // One document with this element is enough to refuse the package, not just the one that gave
    // the name.
    if (std::ranges::any_of(documents, [](const auto& each) { return each.Root().Element("ParentDir") != nullptr; }))
        return Refuse(Verdict::PartOfModpack, path + " has own ModifiedFiles folder. Package can't be installed.");
    return Verdict::Package;
}
} // namespace

IncomingFile IncomingFile::Examine(const Platform::FilePath& path, const Edition& edition)
{
    IncomingFile file{.FileName = Platform::DiskPath(path).FileName()};
    Logging::Attempt({}, [&] {
        const QString givenName =
            path.IsNative() ? Platform::NativePath(path.Shown()).FileName() : Platform::FileNameOf(path.Shown());
        // The suffix is what follows the last dot, and it is compared by exact case: "pack.v2.bin"
        // is examined as a modpack, while "pack.BIN" is not.
        const QString extension = QFileInfo(givenName).suffix();
        if (extension == "bin")
            file.Finding = ExamineModpack(path, edition, file);
        else if (PackageExtensions().contains(extension))
            file.Finding = ExaminePackage(path, file);
        else
            Logging::Write(path.Shown() + " is not valid package / modpack.");
    });
    return file;
}

bool IncomingFile::HasPackageEnding(const QString& name)
{
    static const QStringList endings = PackageExtensions();
    return std::ranges::any_of(endings, [&](const QString& ending) { return name.endsWith(ending); });
}
