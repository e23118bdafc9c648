#pragma once

#include "UILibrary/items/PaintedItem.h"

/// A rectangle, or its outline, in a linear or radial gradient.
class GradientFill : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// Pairs of offset and colour, in rising order: [[-0.2, "orange"], [0.8, "black"]]. One pair is a solid fill.
    Q_PROPERTY(QVariantList stops MEMBER stops NOTIFY lookChanged)
    /// Where the offsets 0 and 1 lie, as fractions of the size. The default runs from top to bottom.
    Q_PROPERTY(QPointF from MEMBER from NOTIFY lookChanged)
    Q_PROPERTY(QPointF to MEMBER to NOTIFY lookChanged)
    /// Runs from the centre to the inscribed ellipse instead.
    Q_PROPERTY(bool radial MEMBER radial NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY lookChanged)
    /// Above 0, only a frame of this thickness is painted.
    Q_PROPERTY(qreal outline MEMBER outline NOTIFY lookChanged)

public:
    using PaintedItem::PaintedItem;

    /// Paints the fill into `area` of another picture, as the renderer would lay it there.
    void PaintInto(QPainter& painter, const QRectF& area) { Draw(painter, area); }
    using PaintedItem::IsPlain;

protected:
    void Draw(QPainter& painter, const QRectF& area) override;

private:
    QBrush Brush(const QRectF& area) const;

    QVariantList stops;
    QPointF from{0.5, 0};
    QPointF to{0.5, 1};
    bool radial = false;
    qreal radius = 0;
    qreal outline = 0;
};
