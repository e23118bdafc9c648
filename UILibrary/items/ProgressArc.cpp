/*
 * Paints a ring segment as one stroked path, centred in the item and shrunk to fit it.
 */
#include "UILibrary/items/ProgressArc.h"

#include <QPainter>
#include <QPainterPath>

QPainterPath ProgressArc::CreateArcSeg(qreal percent, qreal radius)
{
    constexpr qreal top = 90, almostFullTurn = 359.999;
    QPainterPath path({radius, 0});
    // Negative angles run clockwise in Qt; 50 percent sweeps -179.9995 degrees.
    path.arcTo(0, 0, 2 * radius, 2 * radius, top, -percent / 100 * almostFullTurn);
    return path;
}

void ProgressArc::Draw(QPainter& painter, const QRectF& area)
{
    // Nothing can be painted outside the item, so the stroke keeps within it.
    const qreal fitting = std::min(radius, (std::min(area.width(), area.height()) - thickness) / 2);
    painter.translate(area.center());
    painter.rotate(turn);
    // Moves the arc's centre, at (fitting, fitting) in its own square, onto the point it turns
    // about.
    painter.translate(-fitting, -fitting);
    painter.strokePath(CreateArcSeg(percent, fitting), QPen(color, thickness, Qt::SolidLine, Qt::FlatCap));
}
