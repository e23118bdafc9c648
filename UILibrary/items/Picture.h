#pragma once

#include "UILibrary/items/FrameChanges.h"
#include "UILibrary/items/GradientFill.h"
#include "UILibrary/items/Measurable.h"
#include "UILibrary/items/PaintedItem.h"
#include "UILibrary/items/ScaledCopy.h"

#include <QImage>
#include <QPointer>

class ForegroundBase;

/// A picture that stays smooth at any size. A built-in one is decoded on another thread once it is to be shown.
class Picture : public PaintedItem, public Measurable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(Stretch stretch MEMBER stretch NOTIFY stretchChanged)
    /// Paints the picture's silhouette in this colour.
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY lookChanged)
    /// For Tile: where one tile lies. By default it has the picture's own size.
    Q_PROPERTY(QRectF tile MEMBER tile NOTIFY lookChanged)
    /// The opaque picture right beneath this one, in the same place. While frames that name their changes play here,
    /// the software renderer would draw it whole again for each of them; the two are then drawn as one picture, of
    /// which only what the changes reach is computed again.
    Q_PROPERTY(Picture* backdrop READ Backdrop WRITE SetBackdrop NOTIFY backdropChanged)
    /// A shade that lies between the backdrop and this picture, in the same parent. It is laid over the backdrop with
    /// it, so that the scene can be darkened beneath the snow and the snow still be drawn as one picture with it.
    Q_PROPERTY(GradientFill* shade READ Shade WRITE SetShade NOTIFY backdropChanged)

public:
    enum Stretch
    {
        Uniform,
        UniformToFill,
        Fill,
        Tile
    };
    Q_ENUM(Stretch)

    explicit Picture(QQuickItem* parent = nullptr);

    QUrl Source() const { return source; }
    void SetSource(const QUrl& url);
    Picture* Backdrop() const { return backdrop; }
    void SetBackdrop(Picture* picture);
    GradientFill* Shade() const { return shade; }
    void SetShade(GradientFill* fill);

    /// See Ui::SetFrame and Ui::StoreFrame.
    void SetFrame(const QImage& image, bool drawAgain = true);
    void SetFrame(const QImage& image, const FrameChanges& changes, bool drawAgain);
    /// See Ui::KeepFrame.
    void KeepFrame(const QImage& image, bool drawAgain);
    /// See Ui::DrawFrame.
    void DrawFrame();

    /// Whether this picture can draw the resting `foreground` into itself: it plays frames, opaque and of the
    /// foreground's place and size, and nothing else is drawn over it.
    bool CanCarry(const ForegroundBase& foreground) const;
    /// Draws the resting foreground into this picture from the next frame on, or no longer.
    void Carry(ForegroundBase* foreground);
    bool ShowsSomething() const { return !naturalSize.isEmpty(); }

    QSizeF Measure(QSizeF room) const override;
    QSizeF Occupy(QSizeF granted) const override;

Q_SIGNALS:
    void sourceChanged();
    void stretchChanged();
    void backdropChanged();
    /// What the picture shows is drawn anew with the window's next frame.
    void drawnAnew();

protected:
    void Draw(QPainter& painter, const QRectF& area) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    std::optional<QImage> ReadyImage(QSize pixels) override;
    qreal Resolution() const override;
    void PreparePictures() const override;

private:
    void ContentChanged();
    void ShadeChanged();
    QSize Pixels() const;
    /// With the foreground drawn into it: straight into the window's pixels, as the frame's only node there.
    QSGNode* CarryingNode(QSGNode* node);
    void DrawCarrying(quint32* pixels, qsizetype stride, bool whole);
    /// The backdrop as this picture would be laid over it, or null while it cannot be.
    QImage Beneath(QSize pixels) const;
    /// `image`, the backdrop at the size of this picture, with the shade over it as the renderer would lay it.
    QImage Shaded(const QImage& image) const;
    /// The picture or frame as the renderer would show it at `pixels`, while that is plain and opaque.
    QImage OpaqueImage(QSize pixels) const;
    /// Whether the picture or frame covers the item untinted, so that an image of it can stand for the item.
    bool ShownAsItIs() const;
    /// Whether `image` has the size of the frame before it. Frames that begin to play keep the foregrounds above them
    /// as pictures.
    bool FrameComes(const QImage& image);
    /// Copies the frame into the picture's own, and notes what the scaled copy is to follow.
    void TakePixels(const QImage& image, const FrameChanges& changes);
    /// Whether the frames change in few pixels, and the renderer would enlarge them smoothly for every frame.
    bool FollowsChangesScaled() const;
    QRectF Target(const QRectF& area) const;
    void DrawTiles(QPainter& painter, const QRectF& area) const;

    QUrl source;
    QPointer<Picture> backdrop;
    QPointer<GradientFill> shade;
    /// The backdrop with the shade laid over it, and which picture or frame of the backdrop that was.
    mutable QImage shaded;
    mutable qint64 shadedBackdrop = 0;
    /// The shade as painted over the pixels that it covers, and where they begin.
    mutable QImage shadeLayer;
    mutable QPoint shadeLayerPlace;
    QImage frame;
    /// Once a frame has named the pixels that changed, the following ones do too.
    bool framesListChanges = false;
    /// For the software renderer, the frame at the size on the screen, and what changed since it was last brought up
    /// to date.
    ScaledCopy scaled;
    bool scaledInUse = false;
    /// Whether the scaled copy is laid over the backdrop.
    bool laidOver = false;
    bool changedWhole = true;
    std::vector<QPoint> changedPixels;
    /// The foreground drawn into this picture, and what the frame being drawn takes of it and of the backdrop.
    QPointer<ForegroundBase> carried;
    QImage cover;
    QImage carriedBackdrop;
    /// The frame last drawn with the foreground, where it is not laid over a backdrop.
    qint64 carriedFrame = 0;
    QSizeF naturalSize{0, 0};
    Stretch stretch = Uniform;
    QColor tint;
    QRectF tile;
};
