/*
 * Connects the preset, installed packages and scripts controls, and takes files dropped on the
 * window. Drag events are caught in event before the layout's items can see them. Entering and
 * moving run the same check, which shows or hides the install hint, and a drop runs it once more
 * before mainClass gets the files.
 */
#include "UILibrary/Controls.h"
#include "VeldraModInstaller/window/ModInstallerWindowBase.h"

#include <QMimeData>

#include <algorithm>

void ModInstallerWindowBase::ConnectPackageLibrary()
{
    OnClick(Slot("PresetButton"), [this] { return mainClass->PresetImportExport(true, {}); });

    using Op = MainClass::InstalledOp;
    for (const auto& [name, op] : {std::pair("InstalledButton", Op::Show), std::pair("button_ipclose", Op::Close),
                                   std::pair("button_ip_apply", Op::Apply)})
    {
        // Copies the operation, since the list that the loop runs over is gone by the time of a
        // click.
        OnClick(Slot(name), [this, op = op] {
            return mainClass->InstalledPackagesOps(op, Slot("mainControlsMain"), Slot("mainControlsInstalledPkgs"));
        });
    }

    const auto toggleScripts = [this] {
        mainClass->ScriptsToggle(Slot("scriptsControls"), Slot("mainControlsMain"));
        // Read back from mainClass after the toggle, so the window's flag follows the panel's real
        // state.
        scriptsOpen = mainClass->ScriptsPanelOpen;
    };
    OnClick(Slot("button_scripts"), toggleScripts);
    // When only the scripts are shown there is no main view to return to, so the button closes the
    // window.
    OnClick(Slot("button_scrclose"), [this, toggleScripts] {
        if (mainClass->ScriptsOnlyMode)
            close();
        else
            toggleScripts();
    });
}

bool ModInstallerWindowBase::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        Grid_DragEnter(*static_cast<QDropEvent*>(event));
        return true;
    case QEvent::DragLeave:
        Grid_DragLeave();
        return true;
    case QEvent::Drop:
        main_Drop(*static_cast<QDropEvent*>(event));
        return true;
    default:
        return LayoutWindow::event(event);
    }
}

bool ModInstallerWindowBase::AcceptDrag(QDropEvent& drag) const
{
    const bool covered = IsPanelOpen() || dialog.IsOpen() || Ui::IsShown(Slot("firstRunControls"));
    // One local file is enough: a drag of a web address and a local file is accepted, and the
    // whole list is passed on.
    drag.setAccepted(!covered && std::ranges::any_of(drag.mimeData()->urls(), &QUrl::isLocalFile));
    // After a move the drag's source would delete the file, while the user is still being asked about it.
    drag.setDropAction(drag.isAccepted() ? Qt::CopyAction : Qt::IgnoreAction);
    return drag.isAccepted();
}

void ModInstallerWindowBase::Grid_DragEnter(QDropEvent& drag)
{
    // Runs on each move too, so the hint goes as soon as a panel or dialog covers the window
    // during a drag.
    if (!AcceptDrag(drag))
        return Grid_DragLeave();
    Ui::SetShown(Slot("headerPictureViewer"), false);
    Ui::SetText(Slot("packageInstallText"), MainClass::DragDropInstallFileText(drag.mimeData()->urls()));
    Ui::SetShown(Slot("packageInstallText"), true);
    Ui::SetShown(Slot("headerPictureViewerBg"), true);
}

void ModInstallerWindowBase::Grid_DragLeave()
{
    // Without the hint there is nothing to undo, and the background, which the header picture also
    // uses, must stay as it is.
    if (!Ui::IsShown(Slot("packageInstallText")))
        return;
    Ui::SetShown(Slot("packageInstallText"), false);
    Ui::SetShown(Slot("headerPictureViewerBg"), false);
}

void ModInstallerWindowBase::main_Drop(QDropEvent& drop)
{
    // Comes before the check, so that the hint disappears even when the drop is refused.
    Grid_DragLeave();
    if (AcceptDrag(drop))
        StartHandler(mainClass->DragDropInstallFile(drop.mimeData()->urls()));
}
