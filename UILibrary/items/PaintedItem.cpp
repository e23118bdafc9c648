/*
 * Paints an item through QPainter into a texture, or hands a finished image straight to the scene
 * graph. Changes of look, size, visibility or surface scale meet in Invalidate, which sets the
 * texture size, has pictures decoded early and asks for a new frame. updatePaintNode then either
 * wraps the ready image in an image node or leaves the work to the base class, which calls paint.
 * There the content is drawn and masked, by way of a separate layer if it is to be blurred.
 */
#include "UILibrary/items/PaintedItem.h"

#include "UILibrary/items/Images.h"
#include "UILibrary/items/Surface.h"

#include <QPainter>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSGImageNode>

PaintedItem::PaintedItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(this, &PaintedItem::lookChanged, this, &PaintedItem::Invalidate);
}

void PaintedItem::paint(QPainter* painter)
{
    if (blur <= 0)
        return DrawMasked(*painter);

    // The layer has the device's pixels but is drawn in the item's units: at a scale of 1.5, 100
    // by 40 units take 150 by 60 pixels, and a blur of 8 units becomes 12 pixels.
    const QTransform toPixels = painter->deviceTransform();
    QImage layer(toPixels.mapRect(boundingRect()).size().toSize(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return;
    layer.fill(Qt::transparent);
    QPainter layerPainter(&layer);
    layerPainter.setTransform(toPixels);
    DrawMasked(layerPainter);
    layerPainter.end();
    Images::Blur(layer, qRound(blur * toPixels.m11()));
    painter->drawImage(boundingRect(), layer);
}

void PaintedItem::DrawMasked(QPainter& painter)
{
    const QRectF area = QRectF(QPointF(), size().toSize()).adjusted(blur, blur, -blur, -blur);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    Draw(painter, area);
    if (mask.isEmpty())
        return;
    // Keeps what has been drawn in proportion to the alpha of the mask picture, whose colours do
    // not count.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    DrawPicture(painter, area, Resolved(mask));
}

void PaintedItem::DrawPicture(QPainter& painter, const QRectF& target, const QUrl& url)
{
    const QSize pixels = painter.deviceTransform().mapRect(target).size().toSize();
    painter.drawImage(target, Images::Scaled(url, pixels));
}

std::optional<QImage> PaintedItem::ReadyImage(QSize)
{
    return std::nullopt;
}

bool PaintedItem::DrawnBySoftware() const
{
    const QSGRendererInterface* renderer = window() ? window()->rendererInterface() : nullptr;
    return renderer && renderer->graphicsApi() == QSGRendererInterface::Software;
}

qreal PaintedItem::Resolution() const
{
    return surface ? surface->scale() : 1;
}

void PaintedItem::PreparePictures() const
{
    if (!mask.isEmpty())
        Images::Prepare(Resolved(mask));
}

void PaintedItem::Invalidate()
{
    setTextureSize((size() * Resolution()).toSize().expandedTo({1, 1}));
    if (!isVisible())
        return;
    if (isComponentComplete() || ShownSoFar())
        PreparePictures();
    update();
}

bool PaintedItem::ShownSoFar() const
{
    // Under construction an item has no parent item yet, but its QML parents are known, and whatever hides a panel is
    // mostly set before the panel's children are made. A picture that turns out hidden is decoded for nothing.
    for (const QObject* ancestor = parent(); ancestor; ancestor = ancestor->parent())
    {
        if (const auto* item = qobject_cast<const QQuickItem*>(ancestor); item && !item->isVisible())
            return false;
    }
    return true;
}

QUrl PaintedItem::Resolved(const QUrl& url) const
{
    const QQmlContext* context = qmlContext(this);
    return context && !url.isEmpty() ? context->resolvedUrl(url) : url;
}

void PaintedItem::FollowSurface()
{
    // Kept once found. An item that leaves its window and returns is connected to it again, and
    // the unique connection keeps repeated calls from adding up.
    if (!surface)
        surface = Surface::Around(this);
    if (surface)
        connect(surface, &QQuickItem::scaleChanged, this, &PaintedItem::Invalidate, Qt::UniqueConnection);
    Invalidate();
}

void PaintedItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    Invalidate();
}

void PaintedItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window)
        FollowSurface();
    else if (change == ItemSceneChange && surface)
        disconnect(surface, nullptr, this, nullptr);
    else if (change == ItemVisibleHasChanged)
        Invalidate();
}

void PaintedItem::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    QQuickPaintedItem::geometryChange(geometry, previous);
    // A mere move leaves the texture as it is.
    if (geometry.size() != previous.size())
        Invalidate();
}

QSGNode* PaintedItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data)
{
    // A hidden item keeps its last node; becoming visible invalidates it again.
    if (!isVisible())
        return node;
    // The last frame's texture goes first: it may share the pixels that the item is about to write.
    if (showsReadyImage)
        delete std::exchange(node, nullptr);
    // The image is asked for in physical pixels: a texture 150 wide on a screen with a ratio of 2
    // needs one 300 wide. With a mask or a blur the item has to be painted instead.
    const auto image = IsPlain() ? ReadyImage(textureSize() * window()->effectiveDevicePixelRatio()) : std::nullopt;
    if (image)
        delete std::exchange(node, nullptr);
    // Remembered because the base class takes an incoming node for one of its own, so an image
    // node has to be deleted before the next frame could pass it on.
    showsReadyImage = image.has_value();
    return image ? ImageNode(*image) : QQuickPaintedItem::updatePaintNode(node, data);
}

QSGNode* PaintedItem::ImageNode(const QImage& image) const
{
    if (image.isNull() || size().isEmpty())
        return nullptr;
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    // Deleting the node then frees the texture with it.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(boundingRect());
    return node;
}
