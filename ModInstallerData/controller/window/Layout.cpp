/*
 * Fits the main window and its panels to the edition, the screen and the remembered height.
 * `ScaleWindow` applies `Scale` to the window and `ResizeWindow` records the height back into it,
 * with the width following from a fixed ratio. Both leave a maximised or full-screen window alone.
 * `ChangeUI` and `ExpandMenuToggle` take their measurements and captions from the edition's
 * layout.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/window/EditionLayout.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "UILibrary/Controls.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

namespace
{
constexpr double Aspect = 1.7777;
/// A remembered height counts only above this one.
constexpr int LeastScale = 490;
/// On a screen that is lower than this, the window starts at `HeightOnLowScreen`.
constexpr int LowScreen = 1000;
constexpr int HeightOnLowScreen = 600;

// The height leads and the width is rounded to whole pixels: 700 gives 1244.39, so 1244, and 600
// gives 1066.62, so 1067.
int WidthFor(int height)
{
    return qRound(height * Aspect);
}

bool IsMaximised(const QWindow& window)
{
    return window.windowStates().testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen);
}

void Centre(QWindow& window, int height, const QRect& screen)
{
    // From the width before it is rounded, and truncated: 337 for a height of 700 on a screen 1920 wide, not 338.
    // The middle of the screen in whole pixels, as the window's place has always been reckoned.
    const auto start = [](int screenSize, double size) {
        const int middle = screenSize / 2;
        return static_cast<int>(middle - size * 0.5);
    };
    window.setGeometry(screen.x() + start(screen.width(), height * Aspect), screen.y() + start(screen.height(), height),
                       WidthFor(height), height);
}

void MakeRoomForOptions(const MainControls& controls, const EditionLayout& layout, std::size_t count)
{
    // Needed for the index below: `count` is unsigned, so 0 minus 1 would wrap round to a huge
    // number.
    if (count == 0)
        return;
    // One option picks index 0, two pick 1, and three or more share index 2.
    const EditionLayout::Options& sizes = layout.OptionSizes[std::min(count, layout.OptionSizes.size()) - 1];
    Ui::SetHeight(controls.packageOptionScrollView, sizes.AreaHeight);
    Ui::SetMargin(controls.packageOptionScrollView, QMarginsF(0, sizes.AreaTop, layout.OptionAreaRight, 0));
    Ui::SetMargin(controls.packageOptionHeader,
                  QMarginsF(layout.OptionHeaderLeft, sizes.HeaderTop, layout.OptionHeaderRight, 0));
    Ui::SetHeight(controls.packageDescription, sizes.DescriptionHeight);
}
} // namespace

void MainClass::ChangeUI(LayoutMode mode)
{
    const EditionLayout& layout = EditionLayout::Of(Core->Game);
    const bool withOptions = mode == LayoutMode::Options;
    // Main and first-run modes place the description without a package. In options mode a missing
    // package returns early, leaving sizes and visibility as they were; a package without options
    // keeps the sizes, but the area is still shown.
    if (!withOptions)
        (mode == LayoutMode::Main ? layout.Main : layout.FirstRun).ApplyTo(Controls.packageDescription);
    else if (const auto package = PackageAt(OptionsPackageIndex))
        MakeRoomForOptions(Controls, layout, package->Options ? package->Options->size() : 0);
    else
        return;

    Ui::SetShown(Controls.packageOptionScrollView, withOptions);
    Ui::SetShown(Controls.packageOptionHeader, withOptions);
}

void MainClass::ScaleWindow()
{
    Logging::Write("Scaling the UI...");
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
    {
        Logging::WriteFailure("UI scale error.", "There is no screen.");
        return;
    }

    const QRect area = screen->availableGeometry();
    if (!IsMaximised(*Controls.Window))
    {
        // A `Scale` of 0 stands for no remembered height: on an area 900 high the window then
        // becomes 1067 by 600. Values from 1 to 490 change nothing.
        if (Scale > LeastScale)
            Centre(*Controls.Window, Scale, area);
        else if (Scale == 0 && area.height() < LowScreen)
            Centre(*Controls.Window, HeightOnLowScreen, area);
    }
    Logging::Write("UI scaled.");
}

void MainClass::ResizeWindow()
{
    QWindow& window = *Controls.Window;
    if (IsMaximised(window))
        return;
    // Recorded only past the check above, so the height of a maximised window never replaces the
    // remembered one.
    Scale = window.height();
    // Compared first, so that a window already in proportion is not resized again.
    if (window.width() != WidthFor(Scale))
        window.setWidth(WidthFor(Scale));
}

void MainClass::ExpandMenuToggle(QQuickItem* button, QQuickItem* menu)
{
    const EditionLayout& layout = EditionLayout::Of(Core->Game);
    // The menu's own visibility is the only state, so it must be read before it is changed.
    const bool open = !Ui::IsShown(menu);
    Ui::SetShown(menu, open);
    Ui::SetText(button, open ? layout.CollapseCaption : layout.ExpandCaption);
}
