#pragma once

#include "UILibrary/items/Panel.h"

#include <QPointer>
#include <QQmlComponent>

/// A panel whose one child exists only while it is active, so that a list row at rest costs next to nothing.
/// Use it in place of Loader, which in Qt 6.4 cannot create a component that is bound to the ids around it.
class Layer : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(QQmlComponent* content MEMBER content NOTIFY changed)
    Q_PROPERTY(bool active MEMBER active NOTIFY changed)
    Q_PROPERTY(QQuickItem* item READ Item NOTIFY itemChanged)

public:
    using Panel::Panel;

    QQuickItem* Item() const { return item; }

Q_SIGNALS:
    void changed();
    void itemChanged();

protected:
    void componentComplete() override;

private:
    void Rebuild();

    QQmlComponent* content = nullptr;
    bool active = true;
    QPointer<QQuickItem> item;
};
