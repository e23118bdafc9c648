/*
 * Carries out litehtml's requests for fonts, text, list markers, backgrounds and borders with a
 * QPainter. create_font keeps each font in `fonts` and hands out its address, which litehtml
 * passes back to text_width and draw_text. Measuring and drawing must agree, so both start from
 * the same font and round its ascent alike. The drawing context is the painter that the page gave
 * to the document.
 */
#include "UILibrary/html/HtmlPainter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace
{
QColor ToColor(const litehtml::web_color& color)
{
    return {color.red, color.green, color.blue, color.alpha};
}

/// Fills whole pixels of the screen, so that equal lines look equal at any scale.
void FillLine(QPainter& painter, const QRectF& line, const QColor& color)
{
    const QRectF pixels = painter.transform().mapRect(line);
    // A line of height 1 at a scale of 0.25 would round to no pixel at all; it keeps one.
    const QSize size = pixels.size().toSize().expandedTo({1, 1});
    painter.save();
    // The rectangle is already mapped, so the transform must not act on it again; restore() brings
    // it back for the caller.
    painter.resetTransform();
    painter.fillRect(QRect(pixels.topLeft().toPoint(), size), color);
    painter.restore();
}

void DrawBorder(QPainter& painter, const litehtml::border& border, const QRectF& edge)
{
    if (border.width <= 0 || border.style == litehtml::border_style_none ||
        border.style == litehtml::border_style_hidden)
        return;
    // Styles other than dashed and dotted, such as double, are drawn as a solid strip.
    if (border.style != litehtml::border_style_dashed && border.style != litehtml::border_style_dotted)
        return FillLine(painter, edge, ToColor(border.color));

    const Qt::PenStyle pattern = border.style == litehtml::border_style_dashed ? Qt::DashLine : Qt::DotLine;
    painter.setPen(QPen(ToColor(border.color), border.width, pattern, Qt::FlatCap));
    // The pen is as thick as the border, so it runs along the middle of the strip: for one of 200
    // by 1 at (0, 10), from (0, 10.5) to (200, 10.5).
    const QPointF half = edge.width() > edge.height() ? QPointF(edge.width() / 2, 0) : QPointF(0, edge.height() / 2);
    painter.drawLine(edge.center() - half, edge.center() + half);
}
} // namespace

litehtml::uint_ptr HtmlPainter::create_font(const char* families, int size, int weight, litehtml::font_style style,
                                            unsigned decoration, litehtml::font_metrics* metrics)
{
    // Only the first family counts: "'DejaVu Sans', sans-serif" gives DejaVu Sans. The address of
    // this entry becomes the handle, so `fonts` must be a container that does not move its entries
    // when it grows.
    QFont& font = fonts.emplace_back(QString(families).section(',', 0, 0).remove('\'').remove('"').trimmed());
    // Qt accepts only pixel sizes above zero.
    font.setPixelSize(std::max(size, 1));
    // A weight of 500 stays regular, 600 becomes bold.
    font.setBold(weight > QFont::Medium);
    font.setItalic(style == litehtml::fontStyleItalic);
    font.setUnderline(decoration & litehtml::font_decoration_underline);
    font.setStrikeOut(decoration & litehtml::font_decoration_linethrough);
    // Hinted glyphs would not keep their measured widths when the window is scaled.
    font.setHintingPreference(QFont::PreferNoHinting);

    const QFontMetricsF measured(font);
    metrics->ascent = qRound(measured.ascent());
    metrics->descent = qRound(measured.descent());
    // The sum of the rounded parts, so that they fill the line exactly: 11.4 and 3.4 make 11 + 3 =
    // 14, where rounding their sum would give 15.
    metrics->height = metrics->ascent + metrics->descent;
    metrics->x_height = qRound(measured.xHeight());
    // litehtml skips blanks unless told otherwise, and an underline would then break off between
    // words.
    metrics->draw_spaces = decoration != litehtml::font_decoration_none;
    return reinterpret_cast<litehtml::uint_ptr>(&font);
}

int HtmlPainter::text_width(const char* text, litehtml::uint_ptr font)
{
    return qRound(QFontMetricsF(FontOf(font)).horizontalAdvance(QString(text)));
}

// Other transforms leave the text as it is. Going through QString handles letters beyond ASCII,
// and the text may grow: "ß" becomes "SS".
void HtmlPainter::transform_text(std::string& text, litehtml::text_transform transform)
{
    if (transform == litehtml::text_transform_uppercase)
        text = QString::fromStdString(text).toUpper().toStdString();
}

void HtmlPainter::draw_text(litehtml::uint_ptr context, const char* text, litehtml::uint_ptr font,
                            litehtml::web_color color, const litehtml::position& box)
{
    QPainter& painter = PainterOf(context);
    const QFontMetricsF measured(FontOf(font));
    // drawText takes the baseline, not the top. With the box at 100 and an ascent of 11.4 it is
    // 111, matching the ascent that create_font reported.
    const qreal baseline = box.y + std::round(measured.ascent());
    QFont plain = FontOf(font);
    plain.setUnderline(false);
    plain.setStrikeOut(false);
    painter.setFont(plain);
    painter.setPen(ToColor(color));
    painter.drawText(QPointF(box.x, baseline), QString(text));

    // Words come one by one, and the font's own lines would leave gaps between them.
    const auto drawLine = [&](qreal y) { FillLine(painter, QRectF(box.x, y, box.width + 0.5, 1), ToColor(color)); };
    // The half pixel in drawLine's width lets neighbouring lines meet: at a scale of 1, a word 40
    // wide gets 40.5, rounded to 41 pixels.
    if (FontOf(font).underline())
        drawLine(baseline + 2);
    if (FontOf(font).strikeOut())
        drawLine(baseline - measured.xHeight() / 2);
}

void HtmlPainter::draw_list_marker(litehtml::uint_ptr context, const litehtml::list_marker& marker)
{
    QPainter& painter = PainterOf(context);
    // A circle is an outline without filling; any other type that arrives here becomes a filled
    // disc. Pen and brush are left changed, as each drawing method sets those it uses.
    const bool hollow = marker.marker_type == litehtml::list_style_type_circle;
    painter.setPen(hollow ? QPen(ToColor(marker.color)) : QPen(Qt::NoPen));
    painter.setBrush(hollow ? QBrush() : QBrush(ToColor(marker.color)));
    painter.drawEllipse(QRectF(ToRect(marker.pos)));
}

void HtmlPainter::draw_background(litehtml::uint_ptr context, const litehtml::background_paint& background)
{
    // litehtml also comes here for the content of a picture element, which paints itself.
    if (background.image.empty())
        PainterOf(context).fillRect(ToRect(background.clip_box), ToColor(background.color));
}

void HtmlPainter::draw_borders(litehtml::uint_ptr context, const litehtml::borders& borders,
                               const litehtml::position& box, bool)
{
    QPainter& painter = PainterOf(context);
    // The binding has to name all members; `radius` is not used, and corners are square. Each
    // strip runs the full length of its side, so left and right, drawn last, cover the corners.
    const auto& [left, top, right, bottom, radius] = borders;
    DrawBorder(painter, top, QRectF(box.x, box.y, box.width, top.width));
    DrawBorder(painter, bottom, QRectF(box.x, box.bottom() - bottom.width, box.width, bottom.width));
    DrawBorder(painter, left, QRectF(box.x, box.y, left.width, box.height));
    DrawBorder(painter, right, QRectF(box.right() - right.width, box.y, right.width, box.height));
}
