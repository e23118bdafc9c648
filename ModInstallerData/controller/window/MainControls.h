#pragma once

class QQuickItem;
class QQuickWindow;

/// The parts of an edition window that the controller keeps, under the names that the layouts give them.
struct MainControls
{
    QQuickWindow* Window = nullptr;
    /// The layout's root item, which carries the theme's colours.
    QQuickItem* Root = nullptr;

    QQuickItem* ic = nullptr;
    QQuickItem* packageDescription = nullptr;
    QQuickItem* headerPictureViewer = nullptr;
    QQuickItem* headerPictureViewerBg = nullptr;
    QQuickItem* packageOptionScrollView = nullptr;
    QQuickItem* packageOptionHeader = nullptr;
    QQuickItem* SavesButton = nullptr;
    QQuickItem* button_scripts = nullptr;
    QQuickItem* button_conflicting = nullptr;
    QQuickItem* button_pack = nullptr;
    QQuickItem* UpdateButton = nullptr;
    QQuickItem* langEntryHeader = nullptr;
    QQuickItem* versionText = nullptr;
    QQuickItem* backgroundImage = nullptr;
    QQuickItem* button_restore = nullptr;
    QQuickItem* button_run = nullptr;
    QQuickItem* button_run2 = nullptr;
    QQuickItem* noPkgsText = nullptr;
    QQuickItem* internalOptionsList = nullptr;
};

/// The first-run panel's controls, and the view that it stands in for.
struct FirstRunControls
{
    QQuickItem* fric_langs = nullptr;
    QQuickItem* fric_settings = nullptr;
    QQuickItem* fi_settings_header = nullptr;
    QQuickItem* mainControls = nullptr;
    QQuickItem* firstRunControls = nullptr;
};
