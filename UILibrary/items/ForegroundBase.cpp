#include "UILibrary/items/ForegroundBase.h"

#include "UILibrary/items/Surface.h"

#include <QQmlProperty>
#include <QQuickWindow>

#include <algorithm>

void ForegroundBase::AboveFrames(const QQuickItem* picture)
{
    const QQuickItem* parent = picture->parentItem();
    if (!parent)
        return;
    // The children in the order in which they are drawn.
    QList<QQuickItem*> siblings = parent->childItems();
    std::ranges::stable_sort(siblings, {}, &QQuickItem::z);
    const auto at = std::ranges::find(siblings, picture);
    for (auto above = at == siblings.end() ? at : at + 1; above != siblings.end(); ++above)
    {
        if (auto* foreground = qobject_cast<ForegroundBase*>(*above))
            foreground->Keep();
    }
}

void ForegroundBase::Keep()
{
    if (std::exchange(kept, true))
        return;
    surface = Surface::Around(this);
    if (surface)
        connect(surface, &QQuickItem::scaleChanged, this, &ForegroundBase::FitToScreen);
    FitToScreen();
    QQmlProperty(this, "layer.enabled").write(true);
    Q_EMIT keptChanged();
}

void ForegroundBase::FitToScreen()
{
    if (!kept || !window())
        return;
    const qreal scale = (surface ? surface->scale() : 1) * window()->effectiveDevicePixelRatio();
    QQmlProperty(this, "layer.textureSize").write((size() * scale).toSize());
}

void ForegroundBase::itemChange(ItemChange change, const ItemChangeData& data)
{
    Panel::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        FitToScreen();
}

void ForegroundBase::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    Panel::geometryChange(geometry, previous);
    if (geometry.size() != previous.size())
        FitToScreen();
}
