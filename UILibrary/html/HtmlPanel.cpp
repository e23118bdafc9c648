/*
 * Turns a page of HTML into one image for the scene graph and handles scrolling, hovering and
 * clicks on links. SetText builds the page, LayOut derives contentHeight from it, and SetContentY
 * keeps contentY within that height. updatePaintNode then paints the visible part at the pixel
 * size the panel covers on screen. Links are looked up in page coordinates, so contentY is added
 * to the pointer's position.
 */
#include "UILibrary/html/HtmlPanel.h"

#include "UILibrary/html/HtmlPage.h"

#include <QCursor>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace
{
constexpr qreal WheelStep = 60;

bool IsWebAddress(const QString& address)
{
    return address.startsWith("http://", Qt::CaseInsensitive) || address.startsWith("https://", Qt::CaseInsensitive) ||
           address.startsWith("mailto:", Qt::CaseInsensitive);
}
} // namespace

HtmlPanel::HtmlPanel(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(this, &HtmlPanel::backgroundChanged, this, &QQuickItem::update);
    connect(this, &HtmlPanel::scrollBarWidthChanged, this, &HtmlPanel::LayOut);
    connect(this, &QQuickItem::windowChanged, this, &HtmlPanel::WatchScale);
    WatchScale(window());
}

HtmlPanel::~HtmlPanel()
{
    // The base class still reports that the window is gone.
    disconnect(this, &QQuickItem::windowChanged, this, &HtmlPanel::WatchScale);
}

void HtmlPanel::SetText(const QString& html)
{
    if (html == text)
        return;
    text = html;
    // The page calls LayOut back through this lambda, so a change it reports can alter
    // contentHeight and repaint the panel.
    page = html.isEmpty() ? nullptr : std::make_unique<HtmlPage>(html, pictureRules, [this] { LayOut(); });
    // A press that began on the old page must not turn into a click on the new one.
    pressedLink.reset();
    unsetCursor();
    // LayOut keeps the scroll position as far as the page allows, so the old position has to be
    // cleared first.
    SetContentY(0);
    LayOut();
    Q_EMIT textChanged();
}

bool HtmlPanel::IsLoadingPictures() const
{
    return page && page->IsLoadingPictures();
}

void HtmlPanel::SetContentY(qreal y)
{
    // With a contentHeight of 1000 and a height of 400, y stays within 0 to 600. A page shorter
    // than the panel allows only 0.
    y = std::clamp<qreal>(y, 0, std::max<qreal>(0, contentHeight - height()));
    if (y == contentY)
        return;
    contentY = y;
    update();
    Q_EMIT contentYChanged();
}

std::optional<HtmlLink> HtmlPanel::LinkAt(QPointF position) const
{
    if (!page || !contains(position))
        return std::nullopt;
    return page->LinkAt((position + QPointF(0, contentY)).toPoint());
}

void HtmlPanel::LayOut()
{
    qreal pageHeight = 0;
    if (page && width() > scrollBarWidth)
    {
        // The full width is tried first. With a width of 300 and a strip of 18, a page that comes
        // out too high is laid out again at 282.
        pageHeight = page->LayOut(static_cast<int>(width()));
        if (pageHeight > height())
            pageHeight = page->LayOut(static_cast<int>(width() - scrollBarWidth));
    }
    if (std::exchange(contentHeight, pageHeight) != pageHeight)
        Q_EMIT contentHeightChanged();
    // The page may have become shorter or the panel higher, so the present position is clamped
    // again.
    SetContentY(contentY);
    update();
}

void HtmlPanel::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        LayOut();
}

void HtmlPanel::WatchScale(QQuickWindow* window)
{
    // No signal tells of a change in an ancestor's scale or place, so look whenever a frame is made anyway.
    disconnect(scaleWatch);
    if (!window)
        return;
    scaleWatch = connect(window, &QQuickWindow::afterAnimating, this, [this] {
        if (isVisible() && PixelRect() != paintedRect)
            update();
    });
}

QRect HtmlPanel::PixelRect() const
{
    const qreal ratio = window()->effectiveDevicePixelRatio();
    return QTransform::fromScale(ratio, ratio).mapRect(mapRectToScene(boundingRect())).toRect();
}

QSGNode* HtmlPanel::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // The node owns its texture, so deleting it frees the previous image as well.
    delete oldNode;
    paintedRect = PixelRect();
    if (paintedRect.isEmpty())
        return nullptr;

    // Without a page, a single pixel of the background colour is enough, stretched over the panel.
    QImage image(page ? paintedRect.size() : QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    if (page)
    {
        const qreal scale = image.width() / width();
        QPainter painter(&image);
        // The offset is rounded to whole pixels of the image: a contentY of 10.3 at scale 1.5
        // moves the page by 15, not 15.45.
        painter.translate(0, -std::round(contentY * scale));
        painter.scale(scale, scale);
        page->Paint(painter, QRectF(0, contentY, width(), height()).toAlignedRect());
    }

    // Each pixel of the picture lands on one pixel of the screen, so nothing is blurred by resampling.
    const qreal ratio = window()->effectiveDevicePixelRatio();
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    node->setOwnsTexture(true);
    node->setSourceRect(image.rect());
    // Screen pixels are divided by the ratio to get scene units, then mapped into this item's own
    // coordinates.
    node->setRect(mapRectFromScene(QTransform::fromScale(1 / ratio, 1 / ratio).mapRect(QRectF(paintedRect))));
    return node;
}

void HtmlPanel::ShowCursorFor(QPointF position)
{
    if (LinkAt(position))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void HtmlPanel::hoverMoveEvent(QHoverEvent* event)
{
    ShowCursorFor(event->position());
}

void HtmlPanel::mousePressEvent(QMouseEvent* event)
{
    pressedLink = LinkAt(event->position());
    event->setAccepted(pressedLink.has_value());
}

void HtmlPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // The press is forgotten whatever follows, and a click counts only if the button is released
    // over an equal link.
    const std::optional<HtmlLink> link = std::exchange(pressedLink, std::nullopt);
    if (link && link == LinkAt(event->position()))
        Follow(*link);
}

void HtmlPanel::wheelEvent(QWheelEvent* event)
{
    // One notch of 120 moves the page by 60, and smaller deltas by their share: 30 gives 15.
    SetContentY(contentY - WheelStep * event->angleDelta().y() / int{QWheelEvent::DefaultDeltasPerStep});
    ShowCursorFor(event->position());
}

void HtmlPanel::Follow(const HtmlLink& link)
{
    // The handler runs first and may set an empty text, so the page is tested after it.
    if ((linkHandler && linkHandler(link)) || !page)
        return;
    if (IsWebAddress(link.Address))
    {
        Q_EMIT openRequested(link.Address);
    }
    else if (link.Address.startsWith('#') && link.Address.size() > 1)
    {
        if (const std::optional<int> top = page->TopOf(link.Address.mid(1)))
            SetContentY(*top);
    }
}
