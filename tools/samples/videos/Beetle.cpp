/*
 * Draws one frame of a beetle that walks across a transparent picture. BeetleFrame turns the time,
 * 0 to 1, into a distance along a curved path, moves and turns the painter to that point, and has
 * the limbs and then the body drawn around the origin. The same distance drives the legs, so they
 * keep pace with the body.
 */
#include "tools/samples/videos/Beetle.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace SampleGames
{
namespace
{
constexpr int FrameSide = 500;
const QColor Chitin(0x1d, 0x14, 0x0c);

// The beetle is drawn around the origin and looks to the right.

void DrawLimbs(QPainter& painter, double stride)
{
    painter.setPen(QPen(Chitin, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const int side : {-1, 1})
    {
        for (const int pair : {-1, 0, 1})
        {
            // Three legs are on the ground at a time: the middle one of a side, and the outer ones of the other.
            const double swing = 4 * std::sin(stride) * side * (pair == 0 ? -1 : 1);
            // The pairs are spread along the body: hips at x = -1, 3 and 7, feet at -16, 1 and 18.
            // The foot swings by up to 4 and the knee by half of that, while the hip stays put.
            const QPointF leg[] = {{3.0 + 4 * pair, 5.0 * side},
                                   {3 + 9 * pair + swing / 2, 14.0 * side},
                                   {1 + 17 * pair + swing, 19.0 * side}};
            painter.drawPolyline(leg, std::size(leg));
        }
        // The feelers sway at a third of the rhythm of the legs, both towards the same side.
        const QPointF feeler[] = {{17, 2.0 * side}, {23, 4.0 * side}, {28, 9 * side + 2 * std::sin(stride / 3)}};
        painter.drawPolyline(feeler, std::size(feeler));
    }
}

void DrawBody(QPainter& painter)
{
    QRadialGradient sheen({-1, -4}, 17);
    sheen.setStops({{0, QColor(0x9a, 0x86, 0x3c)}, {0.35, QColor(0x3d, 0x4a, 0x22)}, {1, Chitin}});
    painter.setPen(QPen(Chitin, 0.8));
    painter.setBrush(sheen);
    // Painted from front to back, so each part overlaps the one before it. The line comes last, or
    // the large ellipse would hide it.
    painter.drawEllipse(QPointF(15, 0), 3.5, 4.0);
    painter.drawEllipse(QPointF(8.5, 0), 5.5, 7.5);
    painter.drawEllipse(QPointF(-5, 0), 13.0, 10.0);
    painter.drawLine(QPointF(-18, 0), QPointF(8, 0));
}
} // namespace

QImage BeetleFrame(double time)
{
    // Begins left of the frame and ends above it, far enough out that nothing of the beetle shows
    // at time 0 or 1.
    QPainterPath way({-40, 330});
    way.cubicTo(70, 310, 20, 190, 85, 140);
    way.cubicTo(140, 95, 200, 70, 215, -40);
    // It hurries and hesitates by turns.
    const double walked = std::clamp(time + 0.03 * std::sin(8 * std::acos(-1) * time), 0.0, 1.0);
    // Percent on a curved path isn't proportional to length, so the distance is converted first;
    // otherwise the bends would change the speed.
    const double along = way.percentAtLength(walked * way.length());

    QImage frame(FrameSide, FrameSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it has to be cleared before painting.
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(way.pointAtPercent(along));
    QRadialGradient shadow({2, 5}, 22);
    shadow.setStops({{0.3, QColor(0, 0, 0, 90)}, {1, Qt::transparent}});
    // Painted before the rotation, so the shadow falls to the same side whichever way the beetle
    // heads.
    painter.fillRect(QRect(-30, -30, 60, 60), shadow);
    // The path measures angles counter-clockwise and the painter turns clockwise, hence the minus.
    painter.rotate(-way.angleAtPercent(along));
    // 130 radians are about 21 full strides for the whole way. The limbs come first so that the
    // body covers the hips.
    DrawLimbs(painter, 130 * walked);
    DrawBody(painter);
    return frame;
}
} // namespace SampleGames
