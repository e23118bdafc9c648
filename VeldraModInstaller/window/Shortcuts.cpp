/*
 * Turns key presses into clicks on the window's own buttons, so that a shortcut takes the same
 * path as the mouse. A press is offered to the window's controls first; if none accepts it, it
 * waits in keysBeforeReady until the controls are connected, or goes straight to Window_KeyDown.
 * There an open dialog takes it, and otherwise the flags of the open views decide which button it
 * stands for.
 */
#include "ModInstallerData/controller/window/Keyboard.h"
#include "UILibrary/Controls.h"
#include "VeldraModInstaller/window/ModInstallerWindowBase.h"

#include <algorithm>
#include <utility>

namespace
{
struct Choice
{
    bool Applies;
    const char* Slot;
};

// The first row that is true wins, so the order of the rows is their priority. All conditions are
// evaluated before the search, whichever row is taken.
const char* FirstThatApplies(std::initializer_list<Choice> choices)
{
    const auto found = std::ranges::find(choices, true, &Choice::Applies);
    return found == choices.end() ? nullptr : found->Slot;
}
} // namespace

void ModInstallerWindowBase::keyPressEvent(QKeyEvent* event)
{
    Keyboard::PressedKeys.insert(event->key());
    // Asked first, as the key may well end the typing.
    const bool typing = IsTyping();
    // Qt hands key events over as accepted, so without this the test below would take each key for
    // one that a control has used.
    event->ignore();
    LayoutWindow::keyPressEvent(event);
    // A held key would answer the dialog that it has just opened, or close one view after the other.
    if (event->isAccepted() || event->isAutoRepeat())
        return;
    // Until its controls are connected a click would go nowhere, so the key waits for them.
    if (!controlsConnected)
        keysBeforeReady.push_back(event->key());
    else
        Window_KeyDown(event->key(), typing);
}

void ModInstallerWindowBase::PressKeysBeforeReady()
{
    // Set first, and the exchange empties the list, so a key that arrives while these clicks run
    // acts directly. Typing is asked anew for each key, as the click before may have moved the
    // focus.
    controlsConnected = true;
    for (const int key : std::exchange(keysBeforeReady, {}))
        Window_KeyDown(key, IsTyping());
}

void ModInstallerWindowBase::keyReleaseEvent(QKeyEvent* event)
{
    Keyboard::PressedKeys.remove(event->key());
    LayoutWindow::keyReleaseEvent(event);
}

bool ModInstallerWindowBase::IsEditorShown() const
{
    return editorChoiceOpen || editorChosen || weaponEditorOpen || rewardEditorOpen || sightEditorOpen;
}

bool ModInstallerWindowBase::IsPanelOpen() const
{
    return wikiOpen || savesOpen || scriptsOpen || IsEditorShown();
}

void ModInstallerWindowBase::Window_KeyDown(int key, bool typing)
{
    // Comes before the test for shortcuts, as a dialog gets its keys in every edition, and also
    // while its box is typed in.
    if (dialog.IsOpen())
    {
        dialog.HandleKey(key);
        return;
    }
    if (!edition.HasShortcuts || typing || Ui::IsShown(Slot("headerPictureViewerBg")))
        return;
    if (const char* target = ShortcutTarget(key))
        Ui::Click(OptionalSlot(target));
}

const char* ModInstallerWindowBase::ShortcutTarget(int key) const
{
    if (editorChosen)
        return nullptr;
    const bool firstRun = Ui::IsShown(Slot("firstRunControls"));
    const bool installedView = Ui::IsShown(Slot("mainControlsInstalledPkgs"));
    // IsPanelOpen does not cover the first-run panel or the installed packages, so both are ruled
    // out here.
    const bool mainView = !IsPanelOpen() && !firstRun && !installedView;
    const bool canChangeGame = mainView && !mainClass->GameRunning;
    switch (key)
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return FirstThatApplies({{weaponEditorOpen, "button_wesave"},
                                 {rewardEditorOpen, "button_resave"},
                                 {sightEditorOpen, "button_sesave"}});
    case Qt::Key_Escape:
        return EscapeTarget();
    // With the savegames open, the button deletes the snapshot in hoveredSave, so the key means
    // the row that the pointer last entered.
    case Qt::Key_Delete:
        return FirstThatApplies({{savesOpen, "button_sdel"},
                                 {weaponEditorOpen, "button_wedelete"},
                                 {rewardEditorOpen, "button_redelete"},
                                 {sightEditorOpen, "button_sedelete"}});
    case Qt::Key_A:
        return savesOpen ? "button_sadd" : nullptr;
    case Qt::Key_C:
        return mainView ? "button_scripts" : nullptr;
    case Qt::Key_F:
        return FirstThatApplies({{mainView || savesOpen, "button_run"},
                                 {firstRun, "button_fi_continue"},
                                 {installedView, "button_ip_apply"}});
    case Qt::Key_P:
        return canChangeGame ? "button_restore" : nullptr;
    case Qt::Key_R:
        return FirstThatApplies({{mainView, "button_editor"}, {savesOpen, "button_sren"}});
    case Qt::Key_T:
        return Ui::IsShown(Slot("button_conflicting")) ? "button_conflicting" : nullptr;
    case Qt::Key_W:
        return canChangeGame ? "button_pack" : nullptr;
    default:
        return nullptr;
    }
}

const char* ModInstallerWindowBase::EscapeTarget() const
{
    // The editors stand before the choice, so with both flags set Escape closes the editor first.
    // The last row always applies, so the result is never null: with none of these views open,
    // Escape clicks closeButton.
    return FirstThatApplies({{wikiOpen, "button_wclose"},
                             {savesOpen, "closeButton2"},
                             {scriptsOpen, "button_scrclose"},
                             {Ui::IsShown(Slot("mainControlsInstalledPkgs")), "button_ipclose"},
                             {weaponEditorOpen, "button_weclose"},
                             {rewardEditorOpen, "button_reclose"},
                             {sightEditorOpen, "button_seclose"},
                             {editorChoiceOpen, "buttonEditorBack"},
                             {true, "closeButton"}});
}
