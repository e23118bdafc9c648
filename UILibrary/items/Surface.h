#pragma once

#include "UILibrary/items/Panel.h"

/// The panel that a Viewbox scales. Painted items below it draw themselves at its scale, and so stay sharp.
class Surface : public Panel
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Panel::Panel;

    /// The surface that `item` lies on, if any.
    static Surface* Around(const QQuickItem* item)
    {
        for (QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem())
        {
            if (auto* surface = qobject_cast<Surface*>(ancestor))
                return surface;
        }
        return nullptr;
    }
};
