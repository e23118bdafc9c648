#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/conversation/Pickers.h"
#include "ModInstallerData/controller/installation/ResultMessages.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/DocumentLimits.h"
#include "ModInstallerDataCore/packages/selection/Preset.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <QQuickWindow>

QCoro::Task<> MainClass::PresetImportExport(bool exporting, Platform::FilePath path)
{
    const auto busy = Busy();
    if (exporting)
        co_await ExportPreset();
    else
        co_await ImportPreset(path);
}

QCoro::Task<> MainClass::ExportPreset()
{
    const Pickers::Request request{.Title = Controls.Window->title(),
                                   .TypeName = "Mod Installer Preset",
                                   .Pattern = u'*' + Preset::Ending,
                                   .SuggestedName = "My Preset"};
    QString path = co_await Pickers::SaveFile(Controls.Window, request);
    if (path.isEmpty())
        co_return;
    // The ending is looked for without its dot, so that "Eveningk3p" is kept as it was typed.
    if (!path.endsWith(Preset::Ending.sliced(1)))
        path += Preset::Ending;

    const bool saved = Logging::Attempt("Can't write the preset " + path, [&] {
        Preset::FromSelection(Core->Game, Core->Packages).Save(Platform::NativePath(path));
    });
    const LangRepl file = {{"file", path}};
    co_await Tell(Text::PresetTitle, saved ? Text::PresetExported : Text::PresetNotWritten, file);
}

QCoro::Task<> MainClass::ImportPreset(Platform::FilePath path)
{
    // Its ending made it a preset already: a dropped file's name, or the lower-cased path of the command line, which
    // then finds the file whatever the case of its letters.
    if (!Platform::FileExists(path))
        co_return;

    MIXDocument preset;
    GameType game = GameType::Unknown;
    const bool readable = Logging::Attempt("Can't read the preset " + path.Shown(), [&] {
        // A preset comes from outside like any package.
        preset = DocumentLimits::Load(path);
        game = Preset::ReadGame(preset);
    });
    if (game != Core->Game)
    {
        const LangRepl file = {{"file", Platform::DiskPath(path).FileName()}};
        co_await Tell(Text::PresetTitle, readable ? Text::PresetForOtherGame : Text::PresetMalformed, file);
        co_return;
    }
    if (!co_await Ask(Text::PresetTitle, Text::ImportPresetQuestion))
        co_return;

    const QString notLoaded = Core->PresetImportRead(preset.Root);
    ShowReplacedSelection();
    const LangRepl list = {{"list", Shortened(notLoaded)}};
    if (!notLoaded.isEmpty())
        co_await Tell(Text::PresetTitle, Text::PresetPackagesMissing, list);
}

void MainClass::ShowReplacedSelection()
{
    UpdateList();
    ShowConflictingPackages(true);
    // The option rows would go on showing the values of the old selection.
    if (!InstalledViewOpen)
        UIHelpDescriptions({});
    selectionUnsaved = true;
}
