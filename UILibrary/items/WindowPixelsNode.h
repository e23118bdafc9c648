#pragma once

#include <QImage>
#include <QSGRenderNode>

#include <functional>

class QQuickWindow;

/// An opaque picture that Qt's software renderer lets draw itself straight into the window's pixels. Those keep what
/// it drew last, so that it draws only what changed since, where the renderer would copy the whole picture into them
/// for each frame. Nothing else may be drawn over its area while it is shown.
class WindowPixelsNode : public QSGRenderNode
{
public:
    /// Draws the picture into pixels `stride` apart; `whole` when they do not hold what it drew last.
    using Drawing = std::function<void(quint32* pixels, qsizetype stride, bool whole)>;

    WindowPixelsNode(QQuickWindow* window, Drawing draw);

    /// In the item's units, and `pixels` on the screen.
    void SetArea(const QRectF& area, QSize pixels);

    RenderingFlags flags() const override;
    QRectF rect() const override;
    StateFlags changedStates() const override;
    void render(const RenderState* state) override;

private:
    /// Where the window's pixels cannot be written to as they are, the picture is drawn whole and handed to the
    /// painter.
    void DrawThroughPainter(QPainter& painter, const QRect& at);

    QQuickWindow* window;
    Drawing draw;
    QRectF area;
    QSize pixels;
    /// What was drawn into last: the image's serial number, its pixels and the place in it.
    qint64 drawnInto = 0;
    const uchar* drawnBits = nullptr;
    QRect drawnAt;
    QImage throughPainter;
};
