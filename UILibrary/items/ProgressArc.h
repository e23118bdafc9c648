#pragma once

#include "UILibrary/items/PaintedItem.h"

class QPainterPath;

/// The ring of the loading dialog: an arc about the item's centre that runs clockwise from the top.
class ProgressArc : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal percent MEMBER percent NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY lookChanged)
    Q_PROPERTY(qreal thickness MEMBER thickness NOTIFY lookChanged)
    /// Degrees clockwise. Unlike the item's rotation, it keeps the edges smooth without a GPU.
    Q_PROPERTY(qreal turn MEMBER turn NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)

public:
    using PaintedItem::PaintedItem;

    /// The arc on the circle that fills the square from (0, 0) to twice the radius.
    static QPainterPath CreateArcSeg(qreal percent, qreal radius);

protected:
    void Draw(QPainter& painter, const QRectF& area) override;

private:
    qreal percent = 0;
    qreal radius = 60;
    qreal thickness = 3;
    qreal turn = 0;
    QColor color = Qt::white;
};
