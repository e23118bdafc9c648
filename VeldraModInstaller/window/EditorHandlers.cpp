/*
 * Connects the editors of rewards, weapons and sights, and leads the user from the main view
 * through the choice of an editor and back. One table names each editor's controls and its open
 * flag, so the same handlers serve them all. A choice fades out, then mainClass sets the editor
 * up, and the flag records whether its panel came up. Closing, or a delete that succeeded, clears
 * that flag and the search box again.
 */
#include "ModInstallerData/editors/values/EditorDefinition.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "UILibrary/Controls.h"
#include "VeldraModInstaller/window/ModInstallerWindowBase.h"

#include <algorithm>

using namespace std::chrono_literals;

/// The names of one editor's controls, and its flag.
struct EditorSlots
{
    EditorKind Kind;
    // Points to the window's own flag for this editor, so that shared code can read and set it
    // through the table.
    bool ModInstallerWindowBase::*IsOpen;
    const char* Panel;
    const char* List;
    const char* Save;
    const char* Delete;
    const char* Close;
    // Null for an editor without a search box; code that uses the name has to test it first.
    const char* Search = nullptr;
};

namespace
{
// Handlers keep references and pointers to these rows, also across a co_await, so the table has to
// live as long as the program.
constexpr EditorSlots Editors[] = {
    {EditorKind::Rewards, &ModInstallerWindowBase::rewardEditorOpen, "rewardEditorControls", "rewardsList",
     "button_resave", "button_redelete", "button_reclose", "rewardsListSearch"},
    {EditorKind::Weapons, &ModInstallerWindowBase::weaponEditorOpen, "weaponsEditorControls", "weaponsList",
     "button_wesave", "button_wedelete", "button_weclose", "weaponsListSearch"},
    {EditorKind::Sights, &ModInstallerWindowBase::sightEditorOpen, "sightsEditorControls", "sightsList",
     "button_sesave", "button_sedelete", "button_seclose"},
};

constexpr const char* ChoiceButtons[] = {"buttonEditor1", "buttonEditor2", "buttonEditor3", "buttonEditorBack"};
constexpr auto ChoiceFadeOut = 500ms;
} // namespace

void ModInstallerWindowBase::ConnectEditors()
{
    OnClick(OptionalSlot("button_editor"), [this] { Button_editor_Click(); });
    for (const char* name : ChoiceButtons)
        OnClick(OptionalSlot(name), [this, name] { return buttonsEditor_Click(Ui::Tag(Slot(name))); });
    // A layout without an editor's panel skips that editor. Once the panel exists, its list and
    // buttons are required, as Slot throws for a missing one.
    for (const EditorSlots& editor : Editors)
        if (OptionalSlot(editor.Panel))
            ConnectEditor(editor);
}

void ModInstallerWindowBase::ConnectEditor(const EditorSlots& editor)
{
    OnClick(Slot(editor.Save), [this] { return mainClass->EditorSave(); });
    OnClick(Slot(editor.Delete), [this, &editor] { return DeleteEditorPackage(&editor); });
    OnClick(Slot(editor.Close), [this, &editor] {
        mainClass->EditorClose();
        ForgetEditor(editor);
    });
    // On ignores a null control, so the sights editor simply gets no search handler.
    On(editor.Search ? Slot(editor.Search) : nullptr, "textChanged", [this, &editor] {
        if (this->*editor.IsOpen)
            mainClass->EditorSearch(Ui::Text(Slot(editor.Search)));
    });

    QQuickItem* help = Slot("editorListColumnDesc");
    On(Slot(editor.List), "cellEntered", [help](const QString& tag) { MainClass::EditorSetColumnDesc(tag, help); });
    On(Slot(editor.List), "cellExited", [help] { MainClass::EditorSetColumnDesc({}, help); });
}

void ModInstallerWindowBase::Button_editor_Click()
{
    ShowMainView(false);
    Ui::SetShown(Slot("selectEditorControls"), true);
    Ui::SetStyleClass(Slot("selectEditorControls"), "buttonsEditorIn");
    editorChoiceOpen = true;
    // Held while the user chooses, and let go only at the end of buttonsEditor_Click, after the
    // editor has been set up.
    editorChoiceBusy = mainClass->Busy();
}

QCoro::Task<> ModInstallerWindowBase::buttonsEditor_Click(QString tag)
{
    QQuickItem* choice = Slot("selectEditorControls");
    // Disables the choice buttons before the first wait, so that a second click during the fade
    // cannot start another editor.
    SetEditorChosen(true);
    editorChoiceOpen = false;
    Ui::SetStyleClass(choice, "buttonsEditorOut");
    co_await Delay(ChoiceFadeOut);
    Ui::SetStyleClass(choice, {});
    Ui::SetShown(choice, false);

    // A tag that matches no row, as for a button that only leads back, brings the main view back
    // instead.
    const auto kind = static_cast<EditorKind>(StringExtensions::ParseInt(tag));
    if (const auto* editor = std::ranges::find(Editors, kind, &EditorSlots::Kind); editor != std::end(Editors))
    {
        const EditorControls controls{Slot(editor->List), Slot(editor->Panel), Slot("mainControls")};
        co_await mainClass->EditorInit(kind, controls);
        // Asks the panel rather than assuming success, so the flag stays false when the set-up did
        // not show it.
        this->*editor->IsOpen = Ui::IsShown(controls.Panel);
    }
    else
    {
        ShowMainView(true);
    }
    SetEditorChosen(false);
    editorChoiceBusy.reset();
}

void ModInstallerWindowBase::SetEditorChosen(bool chosen)
{
    editorChosen = chosen;
    for (const char* name : ChoiceButtons)
        Ui::SetEnabled(OptionalSlot(name), !chosen);
}

void ModInstallerWindowBase::ShowMainView(bool shown)
{
    Ui::SetShown(Slot("mainControls"), shown);
    Ui::SetShown(Slot("packageDescription"), shown);
}

QCoro::Task<> ModInstallerWindowBase::DeleteEditorPackage(const EditorSlots* editor)
{
    const bool deleted = co_await mainClass->EditorDelete();
    if (deleted)
        ForgetEditor(*editor);
}

void ModInstallerWindowBase::ForgetEditor(const EditorSlots& editor)
{
    // The flag goes first: if emptying the box below reports a changed text, the search handler
    // finds the editor closed and does nothing.
    this->*editor.IsOpen = false;
    if (editor.Search)
        Ui::SetText(Slot(editor.Search), {});
    // Neither the help nor the caret may stay behind with a control that is gone.
    MainClass::EditorSetColumnDesc({}, Slot("editorListColumnDesc"));
    ClearKeyboardFocus();
}
