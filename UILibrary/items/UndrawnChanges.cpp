#include "UILibrary/items/UndrawnChanges.h"

// Qt keeps the items that changed since the last frame in a list of the window's, which is not public. Every change
// that reaches the screen passes through it, so it cannot miss one, as a signal of some of the items could.
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgadaptationlayer_p.h>

namespace
{
bool Inside(const QQuickItem* item, const QQuickItem* root)
{
    for (; item; item = item->parentItem())
    {
        if (item == root)
            return true;
    }
    return false;
}
} // namespace

bool HasUndrawnChanges(const QQuickItem& root)
{
    QQuickWindow* const window = root.window();
    if (!window)
        return false;
    for (QQuickItem* item = QQuickWindowPrivate::get(window)->dirtyItemList; item;
         item = QQuickItemPrivate::get(item)->nextDirtyItem)
    {
        const QQuickItemPrivate* changed = QQuickItemPrivate::get(item);
        // What changes within a hidden item shows only once it is shown, which is a change of its own.
        if (!changed->effectiveVisible && !(changed->dirtyAttributes & QQuickItemPrivate::Visible))
            continue;
        if (Inside(item, &root))
            return true;
    }
    return false;
}

void UpdateDrawnSources(QQuickItem& item)
{
    // A layer's item draws its picture through an image node, which draws it anew in its preprocessing and takes a copy
    // of it as the item is synchronised. The software renderer preprocesses only nodes that were shown in the frame
    // before, after the synchronisation: so a layer shows a change a frame late, and once shown again, what it showed
    // when it was hidden.
    auto* const node = dynamic_cast<QSGInternalImageNode*>(QQuickItemPrivate::get(&item)->paintNode);
    if (!node || !node->flags().testFlag(QSGNode::UsePreprocess))
        return;
    node->preprocess();
    node->update();
}
