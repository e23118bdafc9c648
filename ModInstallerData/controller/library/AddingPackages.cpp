/*
 * Takes packages and presets that come from outside, by drop or command line, and copies single
 * packages out of modpacks. PackageInstall is the common path for packages: it examines the file,
 * refuses or asks, and moves it into the package folder. DragDropInstallFile and
 * OpenCommandLineFiles sort their input by file ending and await one package after another, so
 * that the questions never overlap. UnpackPkgFromBin works on a package that is already in the
 * list.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/library/IncomingFile.h"
#include "ModInstallerData/controller/library/Unpacking.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/packages/selection/Preset.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

using Verdict = IncomingFile::Verdict;

namespace
{
// The texts in which adding a package and adding a modpack differ, so that PackageInstall needs
// only one course for both.
struct Wording
{
    const char* LogName;
    Text Add;
    Text Overwrite;
    Text Added;
};

constexpr Wording PackageWording{"Package", Text::AddPackageQuestion, Text::OverwritePackageQuestion,
                                 Text::PackageAdded};
constexpr Wording ModpackWording{"ModPack", Text::AddModpackQuestion, Text::OverwriteModpackQuestion,
                                 Text::ModpackAdded};

// None if the file may be added. A fault of the file itself comes before its place:
// liesInPackageFolder counts only for a proper package or modpack.
std::optional<Text> Refusal(const IncomingFile& file, bool liesInPackageFolder)
{
    switch (file.Finding)
    {
    case Verdict::Invalid:
        return Text::NotAPackage;
    case Verdict::PartOfModpack:
        return Text::PackageBelongsToModpack;
    case Verdict::ModpackForOtherGame:
        return Text::ModpackForOtherGame;
    case Verdict::MisnamedModpack:
        return Text::ModpackMisnamed;
    case Verdict::Package:
    case Verdict::Modpack:
        break;
    }
    return liesInPackageFolder ? std::optional(Text::AlreadyInPackageFolder) : std::nullopt;
}

QList<Platform::NativePath> LocalPaths(const QList<QUrl>& items)
{
    QList<Platform::NativePath> paths;
    for (const QUrl& item : items)
    {
        // Leaves out what is not a file on this computer, such as a web address dragged from a
        // browser; the list may end up empty.
        if (item.isLocalFile())
            paths << Platform::NativePath(item.toLocalFile());
    }
    return paths;
}
} // namespace

QCoro::Task<> MainClass::PackageInstall(Platform::FilePath path)
{
    const auto busy = Busy();

    // The lambda refers to `path`, a by-value parameter that stays in the coroutine's frame during
    // the background work.
    const auto examine = [&] { return IncomingFile::Examine(path, Core->GameEdition); };
    const IncomingFile file = co_await RunInBackground(examine);
    // Only a package or a modpack has a name that an entry of the folder can have.
    const bool usable = file.Finding == Verdict::Package || file.Finding == Verdict::Modpack;
    const Platform::NativePath destination =
        usable ? Platform::EntryOf(Core->PackagesPath(), file.FileName) : Platform::NativePath();
    const LangRepl names = {
        {"code", Core->EditionCode}, {"file", file.FileName}, {"package", file.Name}, {"modpack", file.Name}};
    // For an unusable file the destination is an empty path, but the comparison with it has no
    // effect, because Refusal returns a text for the finding first. For a usable one it keeps a
    // file from being moved onto itself.
    if (const auto refusal = Refusal(file, Platform::IsSameFile(path, destination)))
    {
        co_await Tell(Text::AddPackageTitle, *refusal, names);
        co_return;
    }

    const Wording& wording = file.Finding == Verdict::Modpack ? ModpackWording : PackageWording;
    if (!co_await Ask(Text::AddPackageTitle, wording.Add, names))
        co_return;
    if (Platform::FileExists(destination))
    {
        Logging::Write(QString(wording.LogName) + " is installed. Overwrite?");
        if (!co_await Ask(Text::AddPackageTitle, wording.Overwrite, names))
        {
            Logging::Write("No.");
            co_return;
        }
    }

    // Attempt makes a failed move into false, so that the exception does not leave the background
    // work and the user still gets an answer.
    const auto move = [&] { return Logging::Attempt({}, [&] { Platform::MoveFileOver(path, destination); }); };
    const bool moved = co_await RunInBackground(move);
    co_await Tell(Text::AddPackageTitle, moved ? wording.Added : Text::NotAPackage, names);
    if (moved)
        Logging::Write(QString(wording.LogName) + " successfully installed.");
}

QCoro::Task<> MainClass::DragDropInstallFile(QList<QUrl> items)
{
    const QList<Platform::NativePath> paths = LocalPaths(items);
    for (const Platform::NativePath& path : paths)
    {
        // The ending decides: a preset goes to the import, and anything else goes to
        // PackageInstall, which tells the user if it is not a package.
        if (path.Text().endsWith(Preset::Ending))
            co_await PresetImportExport(false, path);
        else
            co_await PackageInstall(path);
    }
}

QString MainClass::DragDropInstallFileText(const QList<QUrl>& items)
{
    const QList<Platform::NativePath> paths = LocalPaths(items);
    if (paths.isEmpty())
        return {};
    // Only the first local file decides the hint, even if the drop mixes presets and packages.
    // Without a local file the text is empty.
    return Languages::GetString(paths.first().Text().endsWith(Preset::Ending) ? Text::DropPresetHint
                                                                              : Text::DropPackageHint);
}

QCoro::Task<> MainClass::OpenCommandLineFiles()
{
    for (const Arguments::Entry& argument : CommandLine)
    {
        const bool isPreset = argument.Key.endsWith(Preset::Ending);
        if (!isPreset && !IncomingFile::HasPackageEnding(argument.Key))
            continue;
        // A path of this system, which the parser gives in lower case.
        const Platform::NativePath path = Platform::WithCaseOnDisk(Platform::NativePath(argument.Key));
        // A preset is only remembered here, and of several the last one stays. Packages are
        // installed at once, in the order of the arguments.
        if (isPreset)
            PresetFromCommandLine = path;
        else if (Platform::FileExists(path))
            co_await PackageInstall(path);
    }
}

QCoro::Task<> MainClass::UnpackPkgFromBin(int index)
{
    // A tool for those who make packages, so its texts are not translated.
    const auto say = [this](const QString& text, bool isQuestion) {
        return Dialogs.ShowDialogDlg("UNPACK PACKAGE", text, Languages::GetString(isQuestion ? Text::Yes : Text::Ok),
                                     isQuestion, isQuestion ? Languages::GetString(Text::No) : QString(), false, true,
                                     false);
    };
    const auto ask = [&](const QString& text) { return say(text, true); };
    const auto tell = [&](const QString& text) { return say(text, false); };

    const auto busy = Busy();
    // The shared pointer keeps the package alive across the dialogs and the copying, even if the
    // list is reloaded meanwhile. `source` is a reference into it and depends on that.
    const std::shared_ptr<const Package> package = PackageAt(index);
    if (!package)
        co_return;
    const PackageLoadData& source = package->LoadData;
    const QString name = u'"' + package->Name + u'"';

    Logging::Write("User called unpack for " + source.FileName);
    const QString question = "Do you want to unpack selected package " + name + "?\nThe package will be placed in \"" +
                             Core->PackagesFolder + "\" as \"" + source.FileName + "\".";
    if (!co_await ask(question))
        co_return;

    Logging::Write("Unpacking " + source.FileName + "...");
    // Only a package inside a modpack can be copied out; any other one ends here, before the
    // destination is looked at.
    if (!source.InModpack)
    {
        Logging::Write(source.FileName + " is not part of a modpack.");
        co_await tell("Selected package " + name + " is not part of a modpack.");
        co_return;
    }
    const Platform::NativePath destination = Platform::EntryOf(Core->PackagesPath(), source.FileName);
    if (Platform::FileExists(destination))
    {
        Logging::Write(source.FileName + " already exists.");
        const QString overwrite = "Package " + name + " already exists, overwrite?";
        if (!co_await ask(overwrite))
            co_return;
    }

    // A second result beside that of Attempt: the copy can succeed while the marks stay in. It is
    // written by the background work and read only after the await, so the two never touch it at
    // the same time.
    bool marksRemoved = false;
    const auto copy = [&] {
        return Logging::Attempt("Can't unpack " + source.FileName, [&] {
            marksRemoved = Unpacking::CopyOut(source, destination, CoreClass::IssuerIds());
        });
    };
    // False means that CopyOut threw. If it returned, the new file is there, and marksRemoved
    // tells whether the user still has work to do on it.
    if (!co_await RunInBackground(copy))
    {
        co_await tell("Package " + name + " can't be unpacked. Nothing was changed; the log has the reason.");
        co_return;
    }

    Logging::Write("Done " + source.FileName + ". Processing ParentDir...");
    if (marksRemoved)
    {
        Logging::Write("Unpacking of " + source.FileName + " finished.");
        co_return;
    }
    Logging::Write(source.FileName + " can't be processed for ParentDir.");
    co_await tell("Package " + name + " can't be processed for removing ParentDir. Please do it manually.");
}
