/*
 * Connects the first run panel to mainClass, which does the work behind it. Both lists share one
 * pair of handlers, told apart by the list value they pass along: entering a row describes it, and
 * clicking selects it. The continue button finishes the panel's part before it starts the
 * controller.
 */
#include "VeldraModInstaller/window/ModInstallerWindowBase.h"

FirstRunControls ModInstallerWindowBase::FirstRunPanelControls() const
{
    return {.fric_langs = Slot("fric_langs"),
            .fric_settings = Slot("fric_settings"),
            .fi_settings_header = Slot("fi_settings_header"),
            .mainControls = Slot("mainControls"),
            .firstRunControls = Slot("firstRunControls")};
}

void ModInstallerWindowBase::ConnectFirstRunPanel()
{
    const auto connectList = [this](const QString& name, MainClass::FirstRunList list) {
        On(Slot(name), "rowEntered", [this, list](int row) { mainClass->PrepareFirstRunWindowLangDesc(list, row); });
        On(Slot(name), "rowClicked", [this, list](int row) { mainClass->PrepareFirstRunWindowSelect(list, row); });
    };
    connectList("fric_langs", MainClass::FirstRunList::Languages);
    connectList("fric_settings", MainClass::FirstRunList::Profiles);

    OnClick(Slot("button_fi_continue"), [this] {
        mainClass->PrepareFirstRunWindowContinue(FirstRunPanelControls());
        return StartController();
    });
}
