/*
 * Draws text with an optional black copy behind it, and asks for the size that the text needs in
 * its font.
 */
#include "UILibrary/items/PaintedText.h"

#include <QFontMetricsF>
#include <QPainter>

PaintedText::PaintedText(QQuickItem* parent) : PaintedItem(parent)
{
    font.setHintingPreference(QFont::PreferNoHinting);
    connect(this, &PaintedText::textChanged, this, &PaintedText::Remeasure);
    connect(this, &PaintedText::fontChanged, this, &PaintedText::Remeasure);
}

void PaintedText::Remeasure()
{
    const QSizeF needed = QFontMetricsF(font).size(0, text);
    setImplicitSize(needed.width(), needed.height());
    // A change of text or font does not send lookChanged, so the repaint is asked for here.
    Invalidate();
}

void PaintedText::Draw(QPainter& painter, const QRectF& area)
{
    // Letters may reach beyond an area that was inset for a blur, instead of being cut.
    const int flags = alignment | Qt::TextDontClip;
    painter.setFont(font);
    if (!shadow.isNull())
    {
        painter.setPen(Qt::black);
        painter.drawText(area.translated(shadow), flags, text);
    }
    painter.setPen(color);
    painter.drawText(area, flags, text);
}
