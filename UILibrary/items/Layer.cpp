/*
 * Rebuilds the panel's one child whenever the content or the active flag changes: the old item is
 * detached and deleted later, and a new one gets its parent before its bindings are completed.
 */
#include "UILibrary/items/Layer.h"

#include <QQmlInfo>

void Layer::componentComplete()
{
    Panel::componentComplete();
    connect(this, &Layer::changed, this, &Layer::Rebuild);
    Rebuild();
}

void Layer::Rebuild()
{
    if (QQuickItem* old = std::exchange(item, nullptr))
    {
        // It may be in the middle of one of its own handlers.
        old->setVisible(false);
        old->setParentItem(nullptr);
        old->deleteLater();
    }
    if (active && content)
    {
        item = qobject_cast<QQuickItem*>(content->beginCreate(content->creationContext()));
        if (item)
        {
            item->setParent(this);
            item->setParentItem(this);
        }
        content->completeCreate();
        if (!item)
            qmlWarning(this) << "The content is no item. " << content->errorString();
    }
    // Sent after a rebuild without an item too, so that bindings see the null.
    Q_EMIT itemChanged();
}
