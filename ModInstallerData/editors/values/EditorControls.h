#pragma once

class QQuickItem;

/// An editor's list and panel, and the view that the panel stands in for.
struct EditorControls
{
    QQuickItem* List = nullptr;
    QQuickItem* Panel = nullptr;
    QQuickItem* MainPanel = nullptr;
};
