/*
 * Moves settings between the main object and its file, and loads the language that goes with them.
 * Saving takes a snapshot with `CurrentSettings`, queues it in `settingsWriter` and flushes,
 * either in the background or while the caller waits. Loading flushes first, so that it does not
 * read a file that a queued save is about to replace. `savedList` carries the package selection
 * from the file until the packages themselves are loaded.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/settings/SettingsWriter.h"
#include "ModInstallerData/editors/savegames/ProfileFolder.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

namespace
{
SavedList Describe(const PackageList& packages, const std::vector<Category>& categories)
{
    SavedList list;
    for (const auto& package : packages)
    {
        // Packages without a name get no entry in the saved list.
        if (!package->IsNamed())
            continue;
        // The reference holds only until the next package is appended; within this pass only its
        // own options grow.
        SavedPackage& saved = list.Packages.emplace_back(SavedPackage{package->LoadData.FileName, package->Include});
        if (package->Options)
        {
            for (const PackageOption& option : *package->Options)
                saved.Options.emplace_back(option.ID, option.SelectedIndex);
        }
    }
    for (const Category& category : categories)
        list.Categories.emplace_back(category.ID, category.Collapsed);
    return list;
}

void LogSelection(const SavedList& list)
{
    for (const SavedPackage& package : list.Packages)
        Logging::Write("Package " + package.FileName + (package.Include ? " is enabled." : " is disabled."));
}
} // namespace

QString MainClass::SettingsPath() const
{
    return SettingsFile::PathOf(SettingsName);
}

Settings MainClass::CurrentSettings() const
{
    // Until the packages are loaded, the list that was read from the file is passed on again. A
    // save at that time would otherwise replace the user's selection with an empty one.
    return {*this, Core->PatchFile, Core->PatchFileLinux,
            listState == ListState::Loaded ? Describe(Core->Packages, Categories) : savedList};
}

void MainClass::LoadSettings(bool keepScale)
{
    Logging::Write("Loading settings...");
    FinishSavingSettings();
    // Without a settings file nothing fills it again, and the selection of the settings loaded
    // before must not carry over.
    savedList = {};
    if (Platform::FileExists(SettingsPath()))
        ReadSettingsFile(keepScale);
    Logging::Write("Settings loaded.");

    Logging::Write("Loading languages...");
    // Comes after reading, since the file may have supplied `Language`.
    Languages::LoadLanguage(Language);
    Logging::Write("Languages loaded.");
    ScaleWindow();
}

void MainClass::ReadSettingsFile(bool keepScale)
{
    // Reading starts from the current values, so after a failure the steps below still have a
    // filled object to work with.
    Settings settings = CurrentSettings();
    try
    {
        SettingsFile::Read(SettingsPath(), settings);
    }
    catch (const std::exception&)
    {
        Logging::WriteCaught("Error in loading settings. Settings cannot be loaded.");
    }

    // A language that is already set, by the first-run panel or the command line for example, wins
    // over the one in the file.
    if (!Language.isEmpty())
        settings.Language = Language;
    if (keepScale)
    {
        settings.Scale = Scale;
        settings.ScaleLinux = ScaleLinux;
    }
    // Assigns the preferences only; the patch locations and the package list have other owners and
    // follow one by one.
    static_cast<Preferences&>(*this) = settings;
    RandomBackground();
    Core->PatchFile = settings.PatchLocation;
    Core->PatchFileLinux = settings.PatchLocationLinux;
    savedList = std::move(settings.List);
    LogSelection(savedList);
}

QCoro::Task<> MainClass::SaveSettings()
{
    // The snapshot is taken here, before the background work starts, so later changes to the
    // settings do not reach this write.
    settingsWriter->Queue(SettingsPath(), CurrentSettings());
    std::exception_ptr failure;
    // `Flush` hands a failure back as a value, which lets it be logged and told after the
    // background work has ended.
    const auto write = [&] { failure = settingsWriter->Flush(); };
    co_await RunInBackground(write);
    if (failure)
    {
        Logging::WriteFailure("Error when saving settings!", ExceptionText(failure));
        co_await Tell(Text::SettingsNotSavedTitle, Text::SettingsNotSaved);
        co_return;
    }
    Logging::Write("Settings saved.");
}

void MainClass::FinishSavingSettings()
{
    // A failure is for the save that was started to tell.
    settingsWriter->Flush();
}

void MainClass::SaveSettingsNow()
{
    // With an existing file, this mode passes on only the profile location and the save slot.
    // Queued writes are finished first, so that none of them lands on top of these two values.
    if (SavesOnlyMode && Platform::FileExists(SettingsPath()))
    {
        FinishSavingSettings();
        WriteSavesSettings(SettingsPath(), ProfileLocation, LastSelectedSaveSlot);
        return;
    }
    settingsWriter->Queue(SettingsPath(), CurrentSettings());
    // Blocks until the file is written and throws on failure, where `SaveSettings` would tell the
    // user.
    if (const std::exception_ptr failure = settingsWriter->Flush())
        std::rethrow_exception(failure);
    Logging::Write("Settings saved.");
}

void MainClass::StartupWndLang()
{
    Logging::Write("Getting selected language from settings files...");
    // The first edition that has a settings file decides, and later ones are not looked at. If
    // that file names no language, the default one is loaded.
    for (const Edition& edition : Edition::All())
    {
        const QString path = SettingsFile::PathOf(edition.SettingsName());
        if (!Platform::FileExists(path))
            continue;

        std::optional<QString> code = SettingsFile::LanguageOf(path);
        if (code)
            Languages::LoadLanguage(*code);
        else
            code = Languages::LoadDefaultLanguage();
        Logging::Write("Getting selected language done - " + *code + ".");
        return;
    }

    QString english = "en";
    Languages::LoadLanguage(english);
    Logging::Write("No selected language, no settings files.");
}
