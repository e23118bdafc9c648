/*
 * Creates the QML part that a hidden placeholder names and puts it beside the placeholder, as a
 * child of the same parent.
 */
#include "UILibrary/items/Later.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlInfo>

Later::Later(QQuickItem* parent) : QQuickItem(parent)
{
    setVisible(false);
}

void Later::MakeAll(const QQuickItem* root)
{
    for (Later* later : root->findChildren<Later*>())
    {
        // Marked before the attempt, so a source that fails to load warns once and is not tried
        // again.
        if (!std::exchange(later->made, true))
            later->Make();
    }
}

void Later::Make()
{
    QQmlContext* context = qmlContext(this);
    QQmlComponent component(context->engine(), context->resolvedUrl(source));
    auto* part = qobject_cast<QQuickItem*>(component.beginCreate(context));
    if (!part)
    {
        qmlWarning(this) << component.errorString();
        return;
    }
    // Placed before its bindings are complete, so that those that follow the parent find it.
    part->setParent(parentItem());
    part->setParentItem(parentItem());
    part->stackBefore(this);
    component.completeCreate();
}
