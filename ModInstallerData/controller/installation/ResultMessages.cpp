/*
 * Turns the results of a verification or an install into the title, body and replacements of a
 * dialog. Nothing is shown here: the two MessageFor functions return a message or none, and the
 * caller does the telling. GameNames and Shortened prepare replacements and also serve callers
 * elsewhere.
 */
#include "ModInstallerData/controller/installation/ResultMessages.h"

#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/ShownText.h"
#include "ModInstallerDataCore/game/Backup.h"

std::optional<ResultMessage> MessageFor(VerifyResult result, const CoreClass& core)
{
    const LangRepl archiveNames{{"patch", core.PatchName}, {"patchbak", Backup::Ending}};
    // Gives the problems with the game's files their common title. The replacements are left out
    // where the call passes only a text.
    const auto problem = [](Text body, const LangRepl& replacements = {}) {
        return ResultMessage{Text::GameFilesProblemTitle, body, replacements};
    };

    using enum VerifyResult;
    switch (result)
    {
    case Passed:
        break;
    case UnsupportedVersion:
        return {{Text::UnsupportedVersionTitle, Text::UnsupportedVersion, {{"version", core.SupportedVersion}}}};
    // A missing binary and a wrong archive get the same answer, with the names that GameNames
    // fills in.
    case BinaryMissing:
    case NotThePatchArchive:
        return {{Text::GameNotFoundTitle, Text::GameNotFound, GameNames(core.GameEdition)}};
    case NotWritable:
        return {{Text::NoPermissionTitle, Text::NoPermission, {}}};
    case ArchiveNotRecognised:
        return problem(Text::ArchiveNotRecognised);
    case HashingError:
        return problem(Text::HashingFailed);
    case BinarySizeChanged:
        return problem(Text::BinarySizeChanged);
    case BadArchiveBackup:
        return problem(Text::BadArchiveBackup, archiveNames);
    case ArchiveCheckFailed:
        return problem(Text::ArchiveCheckFailed, archiveNames);
    case ArchiveDataNotRecognised:
        return problem(Text::ArchiveDataNotRecognised);
    // An incomplete pair of archives and a missing data folder are both told as a missing archive.
    case ArchivePairIncomplete:
    case DataFolderMissing:
        return problem(Text::ArchiveMissing);
    }
    return std::nullopt;
}

namespace
{
Text BodyFor(ReplacerEngine::Problem problem)
{
    switch (problem)
    {
        using enum ReplacerEngine::Problem;
    // Has no text of its own and gets the general ReplaceFailed below the switch, as would a value
    // that no case names.
    case DoesNotFit:
        break;
    case NoSuchArchive:
        return Text::NoSuchArchive;
    case TooLarge:
        return Text::FileTooLarge;
    case Changed:
        return Text::PackageFileChanged;
    case Damaged:
        return Text::PackageDamaged;
    case FolderInTheWay:
        return Text::FolderInTheWay;
    }
    return Text::ReplaceFailed;
}
} // namespace

std::optional<ResultMessage> MessageFor(PackResult result, const ReplacerEngine& replacer)
{
    switch (result)
    {
    case PackResult::Conflicts:
        break;
    case PackResult::Installed:
        return {{Text::InstalledTitle, Text::Installed, {}}};
    case PackResult::Cancelled:
        return {{Text::InstallCancelledTitle, Text::InstallCancelled, {}}};
    case PackResult::Failed:
        return {{Text::ErrorTitle, Text::InstallFailed, {}}};
    case PackResult::DuplicatedIds:
    {
        // Works on a copy, as the replacer is const here. Empty names and repeats are dropped
        // before joining: "A", "", "B", "A" becomes "A, B".
        QStringList names = replacer.DuplicateIdPackages;
        names.removeAll(QString());
        names.removeDuplicates();
        return {{Text::DuplicateIdsTitle, Text::DuplicateIds, {{"packages", Shortened(names.join(", "))}}}};
    }
    case PackResult::ReplaceError:
    {
        // ReplaceError may be empty even for this result; a default Failure then stands in, where
        // reading the empty optional would be undefined.
        const ReplacerEngine::Failure failure = replacer.ReplaceError.value_or(ReplacerEngine::Failure());
        return {
            {Text::ErrorTitle, BodyFor(failure.Kind), {{"package", failure.PackageName}, {"file", failure.GameFile}}}};
    }
    }
    return std::nullopt;
}

LangRepl GameNames(const Edition& edition)
{
    return {{"type", edition.Title}, {"exefile", edition.GameExe}};
}

QString Shortened(const QString& names)
{
    // Both the duplicate packages and the files that failed to restore go through here, so the
    // limit of 200 holds for both dialogs.
    return ShownText::Bounded(names, 200);
}
