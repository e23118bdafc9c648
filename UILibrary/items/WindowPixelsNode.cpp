#include "UILibrary/items/WindowPixelsNode.h"

#include <QPainter>
#include <QQuickWindow>

WindowPixelsNode::WindowPixelsNode(QQuickWindow* window, Drawing draw) : window(window), draw(std::move(draw)) {}

void WindowPixelsNode::SetArea(const QRectF& rect, QSize size)
{
    area = rect;
    pixels = size;
}

QSGRenderNode::RenderingFlags WindowPixelsNode::flags() const
{
    // Opaque, the renderer leaves out whatever lies beneath it.
    return BoundedRectRendering | OpaqueRendering;
}

QRectF WindowPixelsNode::rect() const
{
    return area;
}

QSGRenderNode::StateFlags WindowPixelsNode::changedStates() const
{
    return {};
}

void WindowPixelsNode::render(const RenderState*)
{
    auto* painter =
        static_cast<QPainter*>(window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
    if (!painter || !painter->isActive())
        return;
    const QRectF mapped = matrix()->mapRect(area);
    const QRect at = mapped.toRect();
    auto* image = painter->device()->devType() == QInternal::Image ? static_cast<QImage*>(painter->device()) : nullptr;
    // The pixels of a window that has an alpha channel are cleared before each frame. Those of an opaque one hold
    // opaque pixels, whatever the format.
    const bool writable =
        image && !window->format().hasAlpha() &&
        (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied) &&
        at.size() == pixels && QRectF(at) == mapped && QRect(QPoint(), image->size()).contains(at);
    if (!writable)
        return DrawThroughPainter(*painter, at);
    const qsizetype stride = image->bytesPerLine() / 4;
    // The serial number changes with a new image; writing into one only raises the lower half.
    const qint64 serial = image->cacheKey() >> 32;
    const bool whole = serial != drawnInto || image->constBits() != drawnBits || at != drawnAt;
    drawnInto = serial;
    drawnBits = image->constBits();
    drawnAt = at;
    draw(reinterpret_cast<quint32*>(image->bits()) + at.y() * stride + at.x(), stride, whole);
}

void WindowPixelsNode::DrawThroughPainter(QPainter& painter, const QRect& at)
{
    drawnInto = 0;
    if (throughPainter.size() != pixels)
        throughPainter = QImage(pixels, QImage::Format_RGB32);
    if (throughPainter.isNull())
        return;
    draw(reinterpret_cast<quint32*>(throughPainter.bits()), throughPainter.bytesPerLine() / 4, true);
    painter.setTransform({});
    painter.drawImage(at, throughPainter);
}
