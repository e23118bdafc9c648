#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>

#include <optional>

/// Base of the items that are drawn with QPainter, and so look the same with and without a GPU. They are drawn at the
/// resolution of the screen, only while visible, and can be masked and blurred.
class PaintedItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS
    /// A picture stretched over the item; its alpha decides how much shows.
    Q_PROPERTY(QUrl mask MEMBER mask NOTIFY lookChanged)
    /// The blur radius. The content is inset by as much, so give the item a margin of minus this.
    Q_PROPERTY(qreal blur MEMBER blur NOTIFY lookChanged)

public:
    explicit PaintedItem(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) final;

Q_SIGNALS:
    void lookChanged();

protected:
    /// Draws the content into `area`, in the item's units.
    virtual void Draw(QPainter& painter, const QRectF& area) = 0;

    /// For content that needs no painting: the image that covers the item, or a null image when there is nothing to
    /// show. This saves a buffer of the item's size.
    virtual std::optional<QImage> ReadyImage(QSize pixels);

    /// Neither masked nor blurred: a ready image can stand for the item.
    bool IsPlain() const { return mask.isEmpty() && blur <= 0; }

    /// Whether the window is drawn by Qt's software renderer, which scales a texture anew for every frame.
    bool DrawnBySoftware() const;

    /// Texture pixels per unit, before the screen's own pixel ratio.
    virtual qreal Resolution() const;

    /// Has the pictures that the item will draw decoded beforehand, while the window is still being built.
    virtual void PreparePictures() const;

    /// Paints the item again before the next frame.
    void Invalidate();

    /// `url` as seen from the QML file that created the item.
    QUrl Resolved(const QUrl& url) const;

    /// Draws a picture into `target`, scaled to exactly the pixels that it covers.
    static void DrawPicture(QPainter& painter, const QRectF& target, const QUrl& url);

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    void DrawMasked(QPainter& painter);
    /// Whether the item and the ancestors that it has so far are visible. While a window is built, this lets its
    /// pictures be decoded long before the window is complete.
    bool ShownSoFar() const;
    void FollowSurface();
    QSGNode* ImageNode(const QImage& image) const;

    QUrl mask;
    qreal blur = 0;
    bool showsReadyImage = false;
    QPointer<QQuickItem> surface;
};
