/*
 * Decides at startup whether the user has to choose a language and a settings profile, and shows
 * the first-run panel if so. Each selection is copied from `firstRunPanel` into `Language` and
 * `SettingsName`, which `LoadSettings` then works from. With or without the panel, the way ends in
 * `LoadFirstRunChoice`.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/settings/FirstRunPanel.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "UILibrary/Controls.h"

// Returns true when the panel is shown and loading waits for `PrepareFirstRunWindowContinue`,
// false when the settings have been loaded already.
bool MainClass::PrepareFirstRunWindow(const std::function<FirstRunControls()>& panelControls)
{
    const std::optional<QString> language = CommandLine["language"];
    const std::optional<QString> settings = CommandLine["settings"];
    Language = language.value_or(Language);
    // A name from the command line must extend the present one and hold no folder: with Base,
    // Base_Test is taken, while Other or sub/Base is ignored.
    if (settings && settings->startsWith(SettingsName) && Platform::FolderOf(*settings).isEmpty())
        SettingsName = *settings;

    const QStringList profiles = FirstRunPanel::ProfileFiles(SettingsName);
    // One existing settings file without profiles leaves nothing to choose. As soon as there are
    // profiles, only both arguments together skip the panel.
    if ((language && settings) || (profiles.isEmpty() && Platform::FileExists(SettingsPath())))
    {
        LoadFirstRunChoice();
        return false;
    }

    const FirstRunControls panel = panelControls();
    Core->LanguageList = Languages::GetAllLanguages();
    firstRunPanel = std::make_unique<FirstRunPanel>(Core->LanguageList, SettingsBaseName, profiles);
    // The panel's constructor has already selected a row, so continuing without a click has a
    // valid choice too.
    TakeFirstRunChoice();
    Ui::SetShown(panel.mainControls, false);
    Ui::SetShown(panel.firstRunControls, true);
    ChangeUI(LayoutMode::FirstRun);
    // The models are members of `firstRunPanel`, which therefore has to live as long as the lists
    // show them.
    Ui::SetModel(panel.fric_langs, &firstRunPanel->LanguageEntries);
    Ui::SetModel(panel.fric_settings, &firstRunPanel->ProfileEntries);
    Ui::SetShown(panel.fric_settings, !profiles.isEmpty());
    Ui::SetShown(panel.fi_settings_header, !profiles.isEmpty());
    return true;
}

void MainClass::PrepareFirstRunWindowSelect(FirstRunList list, int index)
{
    if (list == FirstRunList::Languages)
        firstRunPanel->SelectLanguage(index);
    else
        firstRunPanel->SelectProfile(index);
    TakeFirstRunChoice();
}

void MainClass::TakeFirstRunChoice()
{
    // Empty for a profile that names no language; `ReadSettingsFile` then keeps the one from the
    // file.
    Language = firstRunPanel->Language();
    SettingsName = firstRunPanel->SettingsName().value_or(SettingsName);
}

void MainClass::PrepareFirstRunWindowLangDesc(FirstRunList list, int index)
{
    ParseDescription(list == FirstRunList::Languages ? firstRunPanel->DescribeLanguage(index)
                                                     : firstRunPanel->DescribeProfile(index));
}

void MainClass::PrepareFirstRunWindowContinue(const FirstRunControls& panel)
{
    Ui::SetShown(panel.mainControls, true);
    Ui::SetShown(panel.firstRunControls, false);
    LoadFirstRunChoice();
}

void MainClass::LoadFirstRunChoice()
{
    ClearDescription();
    ChangeUI(LayoutMode::Main);
    LoadSettings(false);
}
