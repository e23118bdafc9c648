/*
 * Turns the stops into a Qt gradient brush and paints a rounded rectangle with it, either filled
 * or as a frame drawn by a pen that carries the gradient.
 */
#include "UILibrary/items/GradientFill.h"

#include <QPainter>

QBrush GradientFill::Brush(const QRectF& area) const
{
    QGradientStops parsed;
    for (const QVariant& stop : stops)
        parsed.append({stop.toList().value(0).toReal(), stop.toList().value(1).value<QColor>()});

    // Qt takes offsets from 0 to 1 only, so the gradient is lengthened until it holds them all.
    const qreal first = std::min(parsed.first().first, 0.0);
    const qreal last = std::max(parsed.last().first, 1.0);
    // With offsets -0.2 and 0.8 the range runs from -0.2 to 1, so they are stored as 0 and about
    // 0.83, and a linear gradient starts a fifth of the way before `from`.
    for (QGradientStop& stop : parsed)
        stop.first = (stop.first - first) / (last - first);

    const auto pointAt = [&](qreal offset) {
        const QPointF fraction = from + (to - from) * offset;
        return area.topLeft() + QPointF(fraction.x() * area.width(), fraction.y() * area.height());
    };
    QGradient gradient = QLinearGradient(pointAt(first), pointAt(last));
    if (radial)
    {
        gradient = QRadialGradient(0.5, 0.5, last / 2);
        gradient.setCoordinateMode(QGradient::ObjectMode);
    }
    gradient.setStops(parsed);
    return gradient;
}

void GradientFill::Draw(QPainter& painter, const QRectF& area)
{
    if (stops.isEmpty())
        return;
    if (outline > 0)
    {
        painter.setPen(QPen(Brush(area), outline, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }
    else
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Brush(area));
    }
    // A pen straddles its path, so half of its thickness is taken off to keep the frame inside the
    // area.
    const qreal inset = outline / 2;
    painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), radius, radius);
}
