#pragma once

#include "ModInstallerData/controller/lists/ListButton.h"
#include "ModInstallerData/controller/lists/PackageOptionUI.h"
#include "UILibrary/Controls.h"
#include "tests/support/Printers.h"
#include "tests/support/Waiting.h"
#include "tests/ui/Scene.h"

#include <QSignalSpy>

/// An edition's layout, showing its main view with 30 blank packages listed.
class EditionScene : public Scene
{
protected:
    /// `code` is the edition's, such as "KV5".
    explicit EditionScene(const QString& code);

    /// Each item, by its name, has these `Bounds`.
    void ExpectBounds(const std::vector<std::pair<const char*, QRectF>>& cases);
    /// Whether the window stops drawing frames.
    bool ComesToRest();
    bool KeepsDrawing();
    /// With 2,000 packages listed: dragging the list's thumb down shows the last entry, and a click on the track
    /// above the thumb pages back up.
    void ExpectTheThumbToReachTheEndAndTheTrackToPage();
    /// Shows one option row, and lists a marked, a disabled and a plain package in this order.
    void ShowAnOptionAndEachRowState();

    ListButtonModel packages;
    PackageOptionUI options;
};
