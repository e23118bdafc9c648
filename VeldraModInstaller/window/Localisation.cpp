#include "UILibrary/Controls.h"
#include "VeldraModInstaller/window/ModInstallerWindowBase.h"

#include <QLocale>

namespace
{
struct FixedText
{
    const char* Slot;
    Text Id;
    bool UpperCase = false;
};

constexpr FixedText Captions[] = {
    {"packageOptionHeader", Text::OptionsHeader, true},
    {"button_editor", Text::EditorsButton},
    {"button_run", Text::RunGameButton},
    {"button_scripts", Text::ScriptsButton},
    {"button_restore", Text::RestoreButton},
    {"button_pack", Text::InstallButton},
    {"button_conflicting", Text::ConflictsButton},
    {"button_wesave", Text::SaveWeaponsButton},
    {"button_wedelete", Text::DeleteWeaponsTitle},
    {"langEntryLastSave", Text::LastSaveCaption, true},
    {"button_run2", Text::RunGameButton},
    {"button_sadd", Text::AddSaveTitle},
    {"button_sdel", Text::DeleteSaveButton},
    {"button_sren", Text::RenameSaveTitle},
    {"button_ip_apply", Text::ApplyInstalledButton},
    {"buttonEditor1", Text::RewardEditorTitle},
    {"buttonEditor2", Text::WeaponEditorTitle},
    {"buttonEditor3", Text::SightEditorTitle},
    {"buttonEditorBack", Text::EditorBackButton},
    {"langEntrySelEditor", Text::SelectEditorCaption},
    {"button_resave", Text::SaveRewardsButton},
    {"button_redelete", Text::DeleteRewardsTitle},
    {"button_sesave", Text::SaveSightsButton},
    {"button_sedelete", Text::DeleteSightsTitle},
    {"noPkgsTextC1", Text::NoPackagesHeadline},
    {"noPkgsTextC2", Text::NoPackagesHint},
};

constexpr FixedText Placeholders[] = {
    {"search_input", Text::SearchPlaceholder},
    {"script_search_input", Text::SearchPlaceholder},
    // The reward editor's box keeps the placeholder of its layout.
    {"weaponsListSearch", Text::EditorSearchPlaceholder},
};

QString Localised(Text id, bool upperCase)
{
    const QString text = Languages::GetString(id);
    return upperCase ? QLocale().toUpper(text) : text;
}
} // namespace

void ModInstallerWindowBase::PostInit()
{
    // The savegame manager's own mode shows its panel, one of the parts otherwise made after the first frame, from
    // that frame on, in the language and under its own header, whatever the start still has to do.
    const bool savesMode = mainClass->StartsInSavesMode();
    if (savesMode)
        MakeLaterParts();
    Ui::SetText(Slot("langEntryHeader"), Localised(edition.Header, edition.UpperCaseHeader));
    // Before the window appears only the parts that exist have theirs; the rest get them once they are made.
    for (const FixedText& caption : Captions)
        Ui::SetText(MadeSlot(caption.Slot), Localised(caption.Id, caption.UpperCase));
    for (const FixedText& placeholder : Placeholders)
        Ui::SetTag(MadeSlot(placeholder.Slot), Localised(placeholder.Id, placeholder.UpperCase));

    if (mainClass->Language == "chs" && !edition.ChineseHeaderClass.isEmpty())
    {
        Ui::SetStyleClass(Slot("langEntryHeader"), edition.ChineseHeaderClass);
        Ui::SetStyleClass(MadeSlot("packageInstallText"), edition.ChineseHeaderClass);
    }
    if (savesMode)
        mainClass->SavesShowOwnMode(Slot("mainControls"), Slot("savesControls"));
}
