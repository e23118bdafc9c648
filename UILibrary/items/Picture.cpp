#include "UILibrary/items/Picture.h"

#include "UILibrary/items/Images.h"
#include "UILibrary/items/Panel.h"

#include <QPainter>
#include <QQmlInfo>

#include <cmath>
#include <cstring>

Picture::Picture(QQuickItem* parent) : PaintedItem(parent)
{
    // Only a uniform picture keeps its proportions, so the stretch decides the room that it takes.
    connect(this, &Picture::stretchChanged, this, [this] {
        Panel::Remeasured(this);
        Invalidate();
    });
}

void Picture::SetSource(const QUrl& url)
{
    // A file may have been rewritten under the same name.
    if (url == source && frame.isNull() && !url.isLocalFile())
        return;
    source = url;
    frame = {};
    ContentChanged();
    Q_EMIT sourceChanged();
}

void Picture::SetFrame(const QImage& image, bool drawAgain)
{
    // While the renderer still holds the last frame, writing into it would copy it first.
    if (image.isNull() || !frame.isDetached() || image.size() != frame.size() || image.format() != frame.format() ||
        image.bytesPerLine() != frame.bytesPerLine())
        return KeepFrame(image.copy(), drawAgain);
    std::memcpy(frame.bits(), image.constBits(), image.sizeInBytes());
    if (drawAgain)
        ContentChanged();
}

void Picture::KeepFrame(const QImage& image, bool drawAgain)
{
    const bool sameSize = image.size() == frame.size();
    frame = image;
    // A frame of another size changes the layout at once.
    if (drawAgain || !sameSize)
        ContentChanged();
}

void Picture::ContentChanged()
{
    naturalSize = frame.isNull() && !source.isEmpty() ? Images::SizeOf(Resolved(source)) : frame.size();
    if (naturalSize.isEmpty() && !source.isEmpty() && !source.isLocalFile())
        qmlWarning(this) << "Cannot read the picture " << Resolved(source).toString();
    setImplicitSize(naturalSize.width(), naturalSize.height());
    Invalidate();
}

QSizeF Picture::Measure(QSizeF room) const
{
    const bool freeWidth = std::isinf(room.width());
    const bool freeHeight = std::isinf(room.height());
    if (naturalSize.isEmpty() || (freeWidth && freeHeight))
        return naturalSize;
    if (stretch != Uniform && !freeWidth && !freeHeight)
        return room;
    const qreal factor = std::min(room.width() / naturalSize.width(), room.height() / naturalSize.height());
    return (naturalSize * factor).toSize();
}

QSizeF Picture::Occupy(QSizeF granted) const
{
    return stretch == Uniform || naturalSize.isEmpty() ? Measure(granted) : granted;
}

qreal Picture::Resolution() const
{
    // A small frame is left to the renderer to enlarge.
    const qreal screen = PaintedItem::Resolution();
    return frame.isNull() || width() <= 0 ? screen : std::min(screen, frame.width() / width());
}

void Picture::PreparePictures() const
{
    PaintedItem::PreparePictures();
    if (frame.isNull() && !naturalSize.isEmpty())
        Images::Prepare(Resolved(source));
}

QRectF Picture::Target(const QRectF& area) const
{
    if (stretch == Fill)
        return area;
    QRectF target(
        {}, naturalSize.scaled(area.size(), stretch == Uniform ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding)
                .toSize());
    target.moveCenter(area.center());
    return target;
}

void Picture::Draw(QPainter& painter, const QRectF& area)
{
    if (naturalSize.isEmpty())
        return;
    if (!frame.isNull())
        painter.drawImage(Target(area), frame);
    else if (stretch == Tile)
        DrawTiles(painter, area);
    else
        DrawPicture(painter, Target(area), Resolved(source));

    if (tint.isValid())
    {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(area, tint);
    }
}

std::optional<QImage> Picture::ReadyImage(QSize pixels) const
{
    if (naturalSize.isEmpty())
        return QImage();
    if (tint.isValid() || stretch == Tile || Target(boundingRect()) != boundingRect())
        return std::nullopt;
    // A frame goes to the renderer as it is, which stretches it, instead of being painted into a texture first.
    return frame.isNull() ? Images::Scaled(Resolved(source), pixels) : frame;
}

void Picture::DrawTiles(QPainter& painter, const QRectF& area) const
{
    const QRectF first = tile.isEmpty() ? QRectF({}, naturalSize) : tile;
    QBrush brush(Images::Scaled(Resolved(source), first.size().toSize()));
    brush.setTransform(QTransform::fromTranslate(first.x(), first.y()));
    painter.fillRect(area, brush);
}
