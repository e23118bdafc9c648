#pragma once

#include "UILibrary/items/PaintedItem.h"

#include <QFont>

/// A line of text that takes a mask (textured letters) or a blur (a glow or soft shadow behind a Label).
class PaintedText : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(QFont font MEMBER font NOTIFY fontChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    /// Qt.AlignHCenter and its kin.
    Q_PROPERTY(int alignment MEMBER alignment NOTIFY lookChanged)
    /// The offset of a black copy behind the text; none by default.
    Q_PROPERTY(QPointF shadow MEMBER shadow NOTIFY lookChanged)

public:
    explicit PaintedText(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void textChanged();
    void fontChanged();

protected:
    void Draw(QPainter& painter, const QRectF& area) override;

private:
    void Remeasure();

    QString text;
    QFont font;
    QColor color = Qt::white;
    int alignment = Qt::AlignLeft;
    QPointF shadow;
};
