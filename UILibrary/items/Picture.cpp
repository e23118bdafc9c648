/*
 * Shows a picture file or a played frame, and spares the software renderer work when frames change
 * in few pixels. A new source or frame passes through ContentChanged, which settles the natural
 * size that layout, placement and drawing rest on. When the window draws, updatePaintNode either
 * goes the usual way of PaintedItem or, while a foreground is carried, writes the frame, backdrop
 * and foreground straight into the window's pixels. Between two drawings TakePixels gathers the
 * changed pixels in changedPixels; ReadyImage or DrawCarrying hands them to the scaled copy and
 * empties the list.
 */
#include "UILibrary/items/Picture.h"

#include "UILibrary/items/ForegroundBase.h"
#include "UILibrary/items/Images.h"
#include "UILibrary/items/Panel.h"
#include "UILibrary/items/PixelMixing.h"
#include "UILibrary/items/WindowPixelsNode.h"

#include <QPainter>
#include <QQmlInfo>
#include <QQuickWindow>

#include <cmath>
#include <cstring>

namespace
{
bool DrawsSomething(const QQuickItem* item)
{
    // Visibility and opacity reach down to the children, so a hidden item rules out its whole
    // subtree.
    if (!item->isVisible() || item->opacity() <= 0)
        return false;
    // A picture is asked directly, as one with neither source nor frame draws nothing even if it
    // is flagged as having contents.
    const auto* picture = qobject_cast<const Picture*>(item);
    const bool itself = picture ? picture->ShowsSomething() : item->flags().testFlag(QQuickItem::ItemHasContents);
    return itself || std::ranges::any_of(item->childItems(), DrawsSomething);
}

/// Whether anything but `except` and its layer is drawn after `item` in its window.
bool NothingDrawnAbove(const QQuickItem* item, const QQuickItem* except)
{
    // Climbs to the root: at each level, whatever follows the current ancestor among its siblings
    // is drawn over the item too.
    for (; item->parentItem(); item = item->parentItem())
    {
        QList<QQuickItem*> siblings = item->parentItem()->childItems();
        // The sort has to be stable: siblings of equal z are drawn in the order of the child list.
        std::ranges::stable_sort(siblings, {}, &QQuickItem::z);
        for (auto above = std::ranges::find(siblings, item) + 1; above < siblings.end(); ++above)
        {
            // The layer of an item is a separate item that names it in sourceItem. Where that
            // property is missing, the value is null and matches nothing.
            const bool excepted = *above == except || (*above)->property("sourceItem").value<QQuickItem*>() == except;
            if (!excepted && DrawsSomething(*above))
                return false;
        }
    }
    return true;
}
} // namespace

Picture::Picture(QQuickItem* parent) : PaintedItem(parent)
{
    // Only a uniform picture keeps its proportions, so the stretch decides the room that it takes.
    connect(this, &Picture::stretchChanged, this, [this] {
        // The implicit size stays the same when only the stretch changes, so the panels would not
        // notice by themselves.
        Panel::Remeasured(this);
        Invalidate();
    });
}

void Picture::SetSource(const QUrl& url)
{
    // A file may have been rewritten under the same name.
    if (url == source && frame.isNull() && !url.isLocalFile())
        return;
    // Getting here with an unchanged source also matters: after frames have played, setting it
    // again drops the frame and brings the file back.
    source = url;
    frame = {};
    framesListChanges = false;
    ContentChanged();
    Q_EMIT sourceChanged();
}

void Picture::SetBackdrop(Picture* picture)
{
    if (picture == backdrop)
        return;
    if (backdrop)
        disconnect(backdrop, nullptr, this, nullptr);
    backdrop = picture;
    if (backdrop)
    {
        // Whatever changes whether the backdrop can be laid under this picture.
        using Change = void (Picture::*)();
        for (const Change change : std::initializer_list<Change>{
                 &Picture::stretchChanged, &Picture::lookChanged, &Picture::xChanged, &Picture::yChanged,
                 &Picture::widthChanged, &Picture::heightChanged, &Picture::visibleChanged, &Picture::opacityChanged})
            connect(backdrop, change, this, &Picture::Invalidate);
        // A new picture or frame of the backdrop is drawn into this one in the same frame of the window. Drawn apart,
        // it shows without this one.
        connect(backdrop, &Picture::drawnAnew, this, [this] {
            if (laidOver)
                update();
        });
    }
    Invalidate();
    Q_EMIT backdropChanged();
}

void Picture::SetShade(GradientFill* fill)
{
    if (fill == shade)
        return;
    // The old shade must be cut off first, or its later changes would still throw away what is
    // cached for the new one.
    if (shade)
        disconnect(shade, nullptr, this, nullptr);
    shade = fill;
    shadedBackdrop = 0;
    if (shade)
    {
        using Change = void (QQuickItem::*)();
        for (const Change change : std::initializer_list<Change>{
                 &QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged,
                 &QQuickItem::visibleChanged, &QQuickItem::opacityChanged})
            connect(shade, change, this, &Picture::ShadeChanged);
        connect(shade, &GradientFill::lookChanged, this, &Picture::ShadeChanged);
    }
    ShadeChanged();
    Q_EMIT backdropChanged();
}

void Picture::ShadeChanged()
{
    // Both caches go: key 0 makes Shaded compose again, and the emptied layer makes it paint the
    // shade again.
    shadedBackdrop = 0;
    shadeLayer = {};
    Invalidate();
}

void Picture::SetFrame(const QImage& image, bool drawAgain)
{
    SetFrame(image, {}, drawAgain);
}

void Picture::SetFrame(const QImage& image, const FrameChanges& changes, bool drawAgain)
{
    // Must come before TakePixels, since it compares the image with the frame that is about to be
    // replaced.
    const bool sameSize = FrameComes(image);
    // That decides the resolution of the texture.
    const bool firstListingChanges = !changes.Whole && !std::exchange(framesListChanges, true);
    // Without drawAgain the pixels are stored all the same. Their changes pile up until something
    // has the picture drawn.
    TakePixels(image, changes);
    // A frame of another size changes the layout at once.
    if (drawAgain || !sameSize || firstListingChanges)
        ContentChanged();
}

void Picture::KeepFrame(const QImage& image, bool drawAgain)
{
    const bool sameSize = FrameComes(image);
    // Shares the pixels instead of copying them, so an image that wraps foreign memory needs that
    // memory to outlive the frame. While the caller holds the image too, the frame is not detached
    // and the next SetFrame makes a copy.
    frame = image;
    changedWhole = true;
    changedPixels.clear();
    // A frame of another size changes the layout at once.
    if (drawAgain || !sameSize)
        ContentChanged();
}

bool Picture::FrameComes(const QImage& image)
{
    // Holds only for the first frame after none, so this must run while the old frame is still in
    // place.
    if (frame.isNull() && !image.isNull())
        ForegroundBase::AboveFrames(this);
    return image.size() == frame.size();
}

void Picture::DrawFrame()
{
    // Enough for frames stored without being drawn, whose size is unchanged. The signal lets a
    // picture that is laid over this one draw itself too.
    update();
    Q_EMIT drawnAnew();
}

void Picture::TakePixels(const QImage& image, const FrameChanges& changes)
{
    // While the renderer still holds the last frame, writing into it would copy it first.
    const bool inPlace = !image.isNull() && frame.isDetached() && image.size() == frame.size() &&
                         image.format() == frame.format() && image.bytesPerLine() == frame.bytesPerLine();
    // The scaled copy follows what changed until the next frame of the window, up to a number of pixels beyond which
    // computing all of it costs less.
    bool follow = scaledInUse && !changedWhole;
    // A replaced or wholly new frame makes the list useless. The scaled copy then starts afresh,
    // and nothing is noted until it has.
    if (follow && (changes.Whole || !inPlace))
    {
        changedWhole = true;
        changedPixels.clear();
        follow = false;
    }
    if (!inPlace)
    {
        // A deep copy leaves the caller free to reuse its buffer, and gives a detached frame that
        // the next call can write into.
        frame = image.copy();
        return;
    }
    if (changes.Whole)
    {
        // Equal size, format and bytes per line were checked above, so both buffers are equally
        // long.
        std::memcpy(frame.bits(), image.constBits(), image.sizeInBytes());
        return;
    }
    // One sixteenth of the frame: 1920 by 1080 pixels allow 129600 noted changes.
    const qsizetype mostPixels = frame.width() * frame.height() / 16;
    // Listed changes need a format of 32 bits per pixel, because positions are counted in whole
    // QRgb values from here on.
    auto* target = reinterpret_cast<QRgb*>(frame.bits());
    const auto* from = reinterpret_cast<const QRgb*>(image.constBits());
    const qsizetype stride = frame.bytesPerLine() / 4;
    const QSize inside = frame.size();
    // The changes lie scattered over the frame: their pixels are fetched a few changes ahead.
    constexpr qsizetype Ahead = 8;
    for (qsizetype i = 0; i < std::ssize(changes.Pixels); ++i)
    {
        // The position ahead is checked as well, so that no address outside the frame is computed
        // even for a prefetch.
        if (i + Ahead < std::ssize(changes.Pixels) && FrameChanges::Within(changes.Pixels[i + Ahead], inside))
        {
            const QPoint later = changes.Pixels[i + Ahead];
            __builtin_prefetch(&target[later.y() * stride + later.x()], 1);
            __builtin_prefetch(&from[later.y() * stride + later.x()]);
        }
        const QPoint pixel = changes.Pixels[i];
        if (!FrameChanges::Within(pixel, inside))
            continue;
        // A flake that passes through a pixel between two frames leaves it as it was.
        QRgb& shown = target[pixel.y() * stride + pixel.x()];
        const QRgb now = from[pixel.y() * stride + pixel.x()];
        // Also keeps a pixel that is listed twice from being noted twice: the second time it
        // already has its new value.
        if (shown == now)
            continue;
        shown = now;
        if (!follow)
            continue;
        // Past the limit only the noting stops. The loop goes on copying, as the frame itself must
        // still receive every change.
        if (std::ssize(changedPixels) < mostPixels)
            changedPixels.push_back(pixel);
        else
        {
            changedWhole = true;
            changedPixels.clear();
            follow = false;
        }
    }
}

void Picture::ContentChanged()
{
    // A frame takes precedence over the source. With neither, the size is 0 by 0, which the other
    // methods take to mean that there is nothing to show.
    naturalSize = frame.isNull() && !source.isEmpty() ? Images::SizeOf(Resolved(source)) : frame.size();
    if (naturalSize.isEmpty() && !source.isEmpty() && !source.isLocalFile())
        qmlWarning(this) << "Cannot read the picture " << Resolved(source).toString();
    setImplicitSize(naturalSize.width(), naturalSize.height());
    Invalidate();
    Q_EMIT drawnAnew();
}

QSizeF Picture::Measure(QSizeF room) const
{
    // An infinite side of the room means that the layout leaves this side to the picture.
    const bool freeWidth = std::isinf(room.width());
    const bool freeHeight = std::isinf(room.height());
    if (naturalSize.isEmpty() || (freeWidth && freeHeight))
        return naturalSize;
    if (stretch != Uniform && !freeWidth && !freeHeight)
        return room;
    // A free side gives an infinite quotient, so the other side decides. A picture of 400 by 300
    // in a room 200 wide and of free height gets the factor 0.5 and asks for 200 by 150. This
    // applies to every stretch once one side is free.
    const qreal factor = std::min(room.width() / naturalSize.width(), room.height() / naturalSize.height());
    return (naturalSize * factor).toSize();
}

QSizeF Picture::Occupy(QSizeF granted) const
{
    // A uniform picture keeps to its proportions within what it is granted; the other stretches
    // take all of it.
    return stretch == Uniform || naturalSize.isEmpty() ? Measure(granted) : granted;
}

qreal Picture::Resolution() const
{
    // A small frame is left to the renderer to enlarge, unless it would do so for every frame at a cost.
    const qreal screen = PaintedItem::Resolution();
    if (frame.isNull() || width() <= 0 || FollowsChangesScaled())
        return screen;
    // A frame 480 pixels wide on an item 960 wide gives at most 0.5, so the texture needs no more
    // pixels than the frame has. The check for a positive width above also guards this division.
    return std::min(screen, frame.width() / width());
}

bool Picture::FollowsChangesScaled() const
{
    return framesListChanges && DrawnBySoftware();
}

void Picture::PreparePictures() const
{
    PaintedItem::PreparePictures();
    // A playing frame hides the source, so the file is prepared only while there is none.
    if (frame.isNull() && !naturalSize.isEmpty())
        Images::Prepare(Resolved(source));
}

QRectF Picture::Target(const QRectF& area) const
{
    if (stretch == Fill)
        return area;
    // For 400 by 300 in an area of 200 by 200, Uniform gives 200 by 150, starting 25 below the
    // top. UniformToFill gives 267 by 200, which sticks out by 33.5 on the left and right.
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
        // SourceIn keeps the alpha already painted and replaces the colour: a half transparent
        // pixel becomes the tint at half strength. The painter's surface must therefore hold
        // nothing but this picture.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(area, tint);
    }
}

std::optional<QImage> Picture::ReadyImage(QSize pixels)
{
    // Cleared before the early returns, so that new frames of the backdrop do not redraw a picture
    // that is not laid over it.
    laidOver = false;
    if (naturalSize.isEmpty())
        return QImage();
    // Tinted, tiled or not filling the item: no plain image can stand for it, and the caller gets
    // none.
    if (!ShownAsItIs())
        return std::nullopt;
    if (frame.isNull())
        return Images::Scaled(Resolved(source), pixels);
    const bool followsScaled = FollowsChangesScaled();
    const QImage beneath = followsScaled ? Beneath(pixels) : QImage();
    laidOver = !beneath.isNull();
    // Scaling is needed if the sizes differ, mixing if there is a backdrop. TakePixels reads this
    // flag to decide whether to note changes.
    scaledInUse = followsScaled && (pixels != frame.size() || laidOver);
    // Marking all as changed lets the scaled copy start whole when it is next used, as no changes
    // are noted meanwhile.
    if (!scaledInUse)
    {
        // A frame goes to the renderer as it is, which stretches it, instead of being painted into a texture first.
        changedWhole = true;
        return frame;
    }
    scaled.Follow(frame, pixels, {.Whole = changedWhole, .Pixels = changedPixels}, beneath);
    // The copy is now up to date; from here on only later changes count.
    changedWhole = false;
    changedPixels.clear();
    return scaled.Image();
}

QImage Picture::Beneath(QSize pixels) const
{
    // Laid over, this picture hides the backdrop from the renderer, which must not have shown it differently. The
    // renderer fades each item on its own, so a fading parent would show the two otherwise than one.
    if (!backdrop || !backdrop->isVisible() || backdrop->opacity() < 1 || backdrop->parentItem() != parentItem() ||
        backdrop->textureSize() != textureSize() ||
        backdrop->mapRectToScene(backdrop->boundingRect()) != mapRectToScene(boundingRect()))
        return {};
    // Starts with this picture and goes up to the root.
    for (const QQuickItem* item = this; item; item = item->parentItem())
    {
        if (item->opacity() < 1)
            return {};
    }
    const QImage image = backdrop->OpaqueImage(pixels);
    if (image.isNull() || !shade || !shade->isVisible() || shade->opacity() <= 0)
        return image;
    // A shade that cannot be merged faithfully rules out the backdrop too; otherwise the shade
    // would be missing from the result.
    if (!shade->IsPlain() || shade->opacity() < 1 || shade->parentItem() != parentItem())
        return {};
    return Shaded(image);
}

QImage Picture::Shaded(const QImage& image) const
{
    // The key changes with the backdrop's content, so a still backdrop is shaded once and reused.
    if (shadedBackdrop == image.cacheKey() && shaded.size() == image.size())
        return shaded;
    // The shade is painted once, and only laid over each new frame of a video.
    const QRectF area = shade->mapRectToItem(this, shade->boundingRect());
    // From item units to pixels: an image 1920 wide on an item 960 wide gives a factor of 2.
    const QTransform toPixels = QTransform::fromScale(image.width() / width(), image.height() / height());
    // Rounded outwards, so that partly covered pixels at the shade's edges are included, then cut
    // to the image.
    const QRect inPixels = toPixels.mapRect(area).toAlignedRect() & image.rect();
    if (shadeLayer.size() != inPixels.size() || shadeLayerPlace != inPixels.topLeft())
    {
        shadeLayer = QImage(inPixels.size(), QImage::Format_ARGB32_Premultiplied);
        shadeLayer.fill(Qt::transparent);
        shadeLayerPlace = inPixels.topLeft();
        QPainter painter(&shadeLayer);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // The order counts: with the scale combined afterwards, a point is first scaled to pixels
        // and then shifted by whole pixels to the layer's origin.
        painter.translate(-inPixels.topLeft());
        painter.setTransform(toPixels, true);
        shade->PaintInto(painter, area);
    }
    // Where the format is already this one the data is shared, and the painter below detaches it,
    // so the backdrop's own image stays unshaded.
    shaded = image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&shaded);
    painter.drawImage(shadeLayerPlace, shadeLayer);
    painter.end();
    shadedBackdrop = image.cacheKey();
    return shaded;
}

QImage Picture::OpaqueImage(QSize pixels) const
{
    if (!IsPlain() || !ShownAsItIs())
        return {};
    // Frames are not scaled here: one of another size yields null, and the two pictures are drawn
    // apart. Opacity is judged by the format, not by the pixels.
    if (!frame.isNull())
        return frame.size() == pixels && !frame.hasAlphaChannel() ? frame : QImage();
    QImage image = source.isEmpty() ? QImage() : Images::Scaled(Resolved(source), pixels);
    return image.hasAlphaChannel() ? QImage() : image;
}

bool Picture::ShownAsItIs() const
{
    // A uniform picture of 400 by 300 passes on an item of 200 by 150, but not on one of 200 by
    // 200, where it leaves bands.
    return !tint.isValid() && stretch != Tile && Target(boundingRect()) == boundingRect();
}

void Picture::DrawTiles(QPainter& painter, const QRectF& area) const
{
    const QRectF first = tile.isEmpty() ? QRectF({}, naturalSize) : tile;
    QBrush brush(Images::Scaled(Resolved(source), first.size().toSize()));
    // Shifts the pattern so that one tile begins at the given place; the brush repeats it in all
    // directions from there.
    brush.setTransform(QTransform::fromTranslate(first.x(), first.y()));
    painter.fillRect(area, brush);
}

QSize Picture::Pixels() const
{
    // Needs a window; CanCarry checks for one before it gets here.
    return textureSize() * window()->effectiveDevicePixelRatio();
}

bool Picture::CanCarry(const ForegroundBase& foreground) const
{
    if (!window() || !isVisible() || !IsPlain() || !ShownAsItIs() || frame.isNull() || !DrawnBySoftware() ||
        foreground.parentItem() != parentItem() ||
        foreground.mapRectToScene(foreground.boundingRect()) != mapRectToScene(boundingRect()) ||
        foreground.Resting().size() != Pixels())
        return false;
    for (const QQuickItem* item = this; item; item = item->parentItem())
    {
        if (item->opacity() < 1)
            return false;
    }
    // The two cases match the two branches of DrawCarrying: mixed with the backdrop, or a frame
    // that already has the window's pixel size and is copied row by row.
    const bool opaque = (FollowsChangesScaled() && !Beneath(Pixels()).isNull()) ||
                        (frame.size() == Pixels() && !frame.hasAlphaChannel());
    return opaque && NothingDrawnAbove(this, &foreground);
}

void Picture::Carry(ForegroundBase* foreground)
{
    // Null ends the carrying. The pointer also clears itself when the foreground is destroyed, and
    // updatePaintNode then returns to the usual node.
    carried = foreground;
    update();
}

QSGNode* Picture::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data)
{
    if (carried && isVisible())
        return CarryingNode(node);
    // Gives up its hold on the images, which are needed only while carrying.
    cover = {};
    carriedBackdrop = {};
    // The two ways use different kinds of node, so PaintedItem starts from null rather than
    // receiving this one.
    if (dynamic_cast<WindowPixelsNode*>(node))
        delete std::exchange(node, nullptr);
    return PaintedItem::updatePaintNode(node, data);
}

QSGNode* Picture::CarryingNode(QSGNode* node)
{
    // The foreground decided before this frame that this picture can carry it, and nothing has changed since.
    cover = carried->Resting();
    const QSize pixels = Pixels();
    carriedBackdrop = FollowsChangesScaled() ? Beneath(pixels) : QImage();
    laidOver = !carriedBackdrop.isNull();
    scaledInUse = laidOver;
    auto* carrying = dynamic_cast<WindowPixelsNode*>(node);
    if (!carrying)
    {
        delete node;
        carrying = new WindowPixelsNode(
            window(), [this](quint32* into, qsizetype stride, bool whole) { DrawCarrying(into, stride, whole); });
    }
    carrying->SetArea(boundingRect(), pixels);
    // Area and size are often the same as before while the frame has changed, so the node is
    // marked each time.
    carrying->markDirty(QSGNode::DirtyMaterial);
    return carrying;
}

void Picture::DrawCarrying(quint32* pixels, qsizetype stride, bool whole)
{
    if (laidOver)
    {
        // When the whole area is asked for, the list of changes is not enough, even if the scaled
        // copy itself is up to date.
        scaled.Follow(frame, cover.size(), {.Whole = changedWhole || whole, .Pixels = changedPixels}, carriedBackdrop,
                      {.Pixels = pixels, .Stride = stride, .Cover = cover});
        changedWhole = false;
        changedPixels.clear();
        return;
    }
    // The key changes whenever TakePixels writes into the frame, so an equal key means that these
    // pixels were already drawn.
    if ((!whole && frame.cacheKey() == carriedFrame) || frame.size() != cover.size())
        return;
    carriedFrame = frame.cacheKey();
    for (int y = 0; y < frame.height(); ++y)
    {
        // The const access matters: scanLine would detach the frame and change the key noted just
        // above. The stride counts pixels, not bytes.
        PixelMixing::Cover(reinterpret_cast<const quint32*>(cover.constScanLine(y)),
                           reinterpret_cast<const quint32*>(frame.constScanLine(y)), pixels + y * stride,
                           frame.width());
    }
}
