/*
 * Connects the controls of the main view to mainClass: window buttons, package list, main buttons,
 * help texts and wiki. The handlers hold little logic of their own and mostly return what
 * mainClass gives them, so that On can start it when it is a task. The wiki's open flag is shared
 * state: the wiki handlers set it, and the help texts read it to know when to leave the
 * description alone.
 */
#include "ModInstallerDataCore/formats/DesktopHooks.h"
#include "ModInstallerDataCore/formats/InstallationSettings.h"
#include "UILibrary/Controls.h"
#include "VeldraModInstaller/window/ModInstallerWindowBase.h"

void ModInstallerWindowBase::ConnectWindowButtons()
{
    for (const char* name : {"closeButton", "closeFRButton"})
        OnClick(Slot(name), [this] { close(); });
    // Adds the flag to the present states, so a maximised window is still maximised when it comes
    // back.
    OnClick(Slot("minimizeButton"), [this] { setWindowStates(windowStates() | Qt::WindowMinimized); });
    OnClick(Slot("expandButton"), [this] { mainClass->ExpandMenuToggle(Slot("expandButton"), Slot("ExpandMenu")); });
    for (const char* name : {"headerPictureViewer", "headerPictureViewerBg"})
        OnClick(Slot(name), [this] { mainClass->HideHeaderPictureViewer(); });
}

void ModInstallerWindowBase::ConnectPackageList()
{
    On(Slot("ic"), "rowClicked", [this](const QString& id) { return mainClass->HandlePkgSelect(id, false); });
    On(Slot("ic"), "rowDoubleClicked", [this](const QString& id) { return mainClass->HandlePkgSelect(id, true); });
    On(Slot("ic"), "rowEntered", [this](const QString& id) { return mainClass->BuildPackageDescription(id); });

    On(Slot("internalOptionsList"), "previousClicked",
       [this](int row) { return mainClass->OptionChangeSelected(MainClass::OptionStep::Previous, row); });
    On(Slot("internalOptionsList"), "nextClicked",
       [this](int row) { return mainClass->OptionChangeSelected(MainClass::OptionStep::Next, row); });

    // Both boxes share the handlers, and each passes itself along so that mainClass knows which
    // text to search for.
    for (QQuickItem* box : {Slot("search_input"), Slot("script_search_input")})
    {
        On(box, "textChanged", [this, box] { return mainClass->SearchPackages(box); });
        // Pointing at the box is enough to type in it, as it takes the focus without a click.
        On(box, "entered", [this, box] {
            box->forceActiveFocus();
            mainClass->UIHelpDescriptions("search_field");
        });
        On(box, "exited", [this] { mainClass->UIHelpDescriptions({}); });
    }

    OnClick(Slot("noPkgsTextC1"), [] {
        // Loaded at each click, so a changed address counts at once; an empty one makes the click
        // do nothing.
        if (const QString address = InstallationSettings::Load().WebPage; !address.isEmpty())
            ModInstallerDataCore::Helpers::OpenURL(address);
    });
}

void ModInstallerWindowBase::ConnectMainButtons()
{
    OnClick(Slot("button_pack"), [this] { return mainClass->Pack(); });
    OnClick(Slot("button_restore"), [this] { return mainClass->RestorePatchFiles(); });
    for (const char* name : {"button_run", "button_run2"})
        OnClick(Slot(name), [this] { return mainClass->RunTheGame(); });
    OnClick(Slot("button_conflicting"), [this] { mainClass->ShowConflictingPackages(false); });
    OnClick(Slot("PatchButton"), [this] { return mainClass->SelectPatchFile(true); });
    OnClick(Slot("UpdateButton"), [this] { return mainClass->Updater(false); });
    // The settings are loaded again first, so that the packages are then loaded under the new
    // ones.
    OnClick(Slot("ClearButton"), [this] {
        mainClass->LoadSettings(true);
        return mainClass->LoadPackages(true);
    });
}

void ModInstallerWindowBase::ConnectHelpTexts()
{
    // The button's tag names its help text. It is read when the pointer enters, so a tag that
    // changes later is followed.
    const auto explainOnEntry = [this](QQuickItem* button) {
        On(button, "entered", [this, button] { mainClass->UIHelpDescriptions(Ui::Tag(button)); });
    };
    // Its text holds the list of changes, which has to stay so that it can be scrolled.
    explainOnEntry(Slot("UpdateButton"));
    for (const char* name :
         {"expandButton", "ClearButton", "InstalledButton", "PresetButton", "SavesButton", "PatchButton", "wikiButton",
          "button_pack", "button_conflicting", "button_editor", "button_restore", "button_scripts", "button_run",
          "button_sadd", "button_sdel", "button_sren", "button_run2"})
    {
        // Uses OptionalSlot, as a layout may lack some of these buttons; On then ignores the null
        // control.
        explainOnEntry(OptionalSlot(name));
        On(OptionalSlot(name), "exited", [this] {
            // The pointer leaves the wiki's button only after the wiki has taken the view and given it its own size.
            if (!wikiOpen)
                mainClass->UIHelpDescriptions({});
        });
    }
}

void ModInstallerWindowBase::ConnectWiki()
{
    // The two click handlers copy this function, since it is local and gone once the connecting is
    // done.
    const auto toggle = [this](bool open) {
        mainClass->WikiToggle(open, Slot("mainControls"), Slot("wikiControls"));
        // From here on, the exit handler of the help texts leaves the description to the wiki, or
        // clears it again after closing.
        wikiOpen = open;
    };
    OnClick(Slot("wikiButton"), [toggle] { toggle(true); });
    OnClick(Slot("button_wclose"), [toggle] { toggle(false); });
    On(Slot("wic"), "rowEntered", [this](const QString& id) { mainClass->WikiParseDescription(id); });
}
