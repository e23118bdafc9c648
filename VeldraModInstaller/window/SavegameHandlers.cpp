#include "VeldraModInstaller/window/ModInstallerWindowBase.h"

#include "UILibrary/Controls.h"

void ModInstallerWindowBase::ConnectSavegames()
{
    OnClick(Slot("SavesButton"), [this] { return SavesButton_Click(); });
    OnClick(Slot("closeButton2"), [this] { return Button_sexit_Click(); });

    QQuickItem* const profilePath = Slot("profilePath");
    OnClick(profilePath, [this] { return mainClass->SelectProfilePath(); });
    On(profilePath, "entered", [this] { mainClass->UIHelpDescriptions("profile_path"); });
    On(profilePath, "exited", [this] { mainClass->UIHelpDescriptions({}); });

    QQuickItem* const list = Slot("savesList");
    On(list, "rowEntered", [this](const QString& id) {
        hoveredSave = id.toLongLong();
        mainClass->SavesParseDescription(hoveredSave);
    });
    On(list, "rowClicked",
       [this](const QString& id) { return mainClass->SavesUse(id.toLongLong(), Slot("lastSave")); });
    OnClick(Slot("button_sadd"), [this, list] { return mainClass->SavesAddCurrent(list); });
    OnClick(Slot("button_sdel"), [this, list] { return mainClass->SavesDelete(hoveredSave, list); });
    OnClick(Slot("button_sren"), [this, list] { return mainClass->SavesRename(hoveredSave, list); });
    mainClass->SavesListRefilled = [this] { ShowSaveUnderPointer(); };
}

void ModInstallerWindowBase::ShowSaveUnderPointer()
{
    // The rows have been refilled, or have moved, under a pointer that has not moved: the pane would go on showing
    // a snapshot that is gone or has another name, and the keys would mean it. The list lays its rows out now rather
    // than with the next frame, which is to show the pane that goes with them.
    QQuickItem* const list = Slot("savesList");
    Ui::LayOutNow(list);
    const QQuickItem* row = ItemUnderPointer(list, "listRow");
    hoveredSave = row ? row->property("tag").toString().toLongLong() : -1;
    mainClass->SavesParseDescription(hoveredSave);
}

QCoro::Task<> ModInstallerWindowBase::SavesButton_Click()
{
    co_await mainClass->SavesToggle(true, Slot("mainControls"), Slot("savesControls"), Slot("savesList"),
                                    Slot("lastSave"));
    savesOpen = true;
}

QCoro::Task<> ModInstallerWindowBase::Button_sexit_Click()
{
    if (mainClass->SavesOnlyMode)
    {
        close();
        co_return;
    }
    savesOpen = false;
    co_await mainClass->SavesToggle(false, Slot("mainControls"), Slot("savesControls"));
}
