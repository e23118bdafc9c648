#pragma once

class QQuickItem;

/// Whether `root` or an item inside it has changed in a way that its window has yet to draw. Asked before the window
/// takes over its items' changes, it names every change that the next frame shows, whatever item made it, `root`'s own
/// opacity, place and visibility among them.
bool HasUndrawnChanges(const QQuickItem& root);

/// Brings what `item` draws of other items (a layer's picture of its source) up to date in the frame being drawn, where
/// the renderer would show it only in the next one. Called after the window has taken over its items' changes.
void UpdateDrawnSources(QQuickItem& item);
