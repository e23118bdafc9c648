#include "UILibrary/items/ForegroundBase.h"

#include "UILibrary/items/Picture.h"
#include "UILibrary/items/Surface.h"
#include "UILibrary/items/UndrawnChanges.h"

#include <QQmlProperty>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>

namespace
{
/// How long the controls stay unchanged before the picture beneath draws them.
constexpr int RestingMs = 300;
} // namespace

ForegroundBase::ForegroundBase(QQuickItem* parent) : Panel(parent)
{
    quiet.setSingleShot(true);
    quiet.setInterval(RestingMs);
    connect(&quiet, &QTimer::timeout, this, &ForegroundBase::Grab);
}

ForegroundBase::~ForegroundBase()
{
    if (carrier)
        carrier->Carry(nullptr);
}

void ForegroundBase::AboveFrames(Picture* picture)
{
    const QQuickItem* parent = picture->parentItem();
    if (!parent)
        return;
    // The children in the order in which they are drawn.
    QList<QQuickItem*> siblings = parent->childItems();
    std::ranges::stable_sort(siblings, {}, &QQuickItem::z);
    const auto at = std::ranges::find(siblings, picture);
    for (auto above = at == siblings.end() ? at : at + 1; above != siblings.end(); ++above)
    {
        if (auto* foreground = qobject_cast<ForegroundBase*>(*above))
            foreground->Keep(picture);
    }
}

void ForegroundBase::Keep(Picture* beneath)
{
    if (!framesBeneath.contains(beneath))
        framesBeneath.append(beneath);
    if (std::exchange(kept, true))
        return;
    surface = Surface::Around(this);
    if (surface)
        connect(surface, &QQuickItem::scaleChanged, this, &ForegroundBase::FitToScreen);
    FitToScreen();
    QQmlProperty(this, "layer.enabled").write(true);
    FollowWindow();
    Q_EMIT keptChanged();
}

bool ForegroundBase::Carried() const
{
    return carrier;
}

QSize ForegroundBase::Pixels() const
{
    const qreal scale = (surface ? surface->scale() : 1) * window()->effectiveDevicePixelRatio();
    return (size() * scale).toSize();
}

void ForegroundBase::FitToScreen()
{
    if (!kept || !window())
        return;
    QQmlProperty(this, "layer.textureSize").write(Pixels());
}

void ForegroundBase::FollowWindow()
{
    disconnect(synchronizing);
    disconnect(synchronized);
    if (!kept || !window())
        return;
    synchronizing = connect(window(), &QQuickWindow::beforeSynchronizing, this, &ForegroundBase::BeforeSynchronizing,
                            Qt::DirectConnection);
    synchronized = connect(window(), &QQuickWindow::afterSynchronizing, this, &ForegroundBase::AfterSynchronizing,
                           Qt::DirectConnection);
    quiet.start();
}

void ForegroundBase::BeforeSynchronizing()
{
    // Only where the window is drawn on this thread: the pictures beneath are read while it is drawn.
    if (QThread::currentThread() != thread())
        return;
    if (HasUndrawnChanges(*this))
        ControlsChanged();
    Picture* able = nullptr;
    if (!resting.isNull())
    {
        const auto found = std::ranges::find_if(
            framesBeneath, [this](const QPointer<Picture>& picture) { return picture && picture->CanCarry(*this); });
        able = found == framesBeneath.end() ? nullptr : found->data();
    }
    // Shown by one or the other in the frame about to be drawn.
    CarriedBy(able);
}

void ForegroundBase::AfterSynchronizing()
{
    if (QThread::currentThread() != thread() || carrier ||
        window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return;
    // The software renderer's picture of the layer shows what the controls are in this frame, not in the last one.
    if (QQuickItem* layer = LayerItem())
        UpdateDrawnSources(*layer);
}

void ForegroundBase::ControlsChanged()
{
    ++changes;
    quiet.start();
    // The frame about to be drawn shows the controls as they are now, on their own.
    resting = {};
}

void ForegroundBase::Grab()
{
    const QQuickWindow* shownIn = window();
    // A picture of an item leaves out the item's own opacity, so none is taken while the layout fades the foreground;
    // fading it back in is a change, after which the controls rest again.
    if (!kept || grab || !resting.isNull() || framesBeneath.isEmpty() || !shownIn || !shownIn->isVisible() ||
        !isVisible() || opacity() < 1 || shownIn->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return;
    // The item that draws the layer, as the window shows it: Qt's software renderer draws the layer upside down and
    // turns it over, which can put a caption a pixel off where it would lie drawn the right way up.
    QQuickItem* const layer = LayerItem();
    const quint64 before = changes;
    grab = layer ? layer->grabToImage(Pixels()) : nullptr;
    if (!grab)
        return;
    connect(grab.data(), &QQuickItemGrabResult::ready, this, [this, before] {
        const QImage image = std::exchange(grab, {})->image();
        if (changes != before || !kept)
            return quiet.start();
        resting = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The next frame decides which picture draws it.
        if (window())
            window()->update();
    });
}

QQuickItem* ForegroundBase::LayerItem() const
{
    const QList<QQuickItem*> siblings = parentItem() ? parentItem()->childItems() : QList<QQuickItem*>();
    const auto found = std::ranges::find_if(
        siblings, [this](const QQuickItem* item) { return item->property("sourceItem").value<QQuickItem*>() == this; });
    return found == siblings.end() ? nullptr : *found;
}

void ForegroundBase::CarriedBy(Picture* picture)
{
    if (picture != carrier)
    {
        if (carrier)
            carrier->Carry(nullptr);
        carrier = picture;
        if (carrier)
            carrier->Carry(this);
    }
    // The item that draws the layer stands aside while the picture draws the foreground, also once a picture that
    // carried it is gone. The foreground's own opacity is left to the layout, which may fade it, and the layer follows
    // that.
    if (QQuickItem* layer = LayerItem())
        layer->setOpacity(carrier ? 0 : opacity());
}

void ForegroundBase::itemChange(ItemChange change, const ItemChangeData& data)
{
    Panel::itemChange(change, data);
    if (change == ItemSceneChange)
    {
        resting = {};
        CarriedBy(nullptr);
        FollowWindow();
    }
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        FitToScreen();
}

void ForegroundBase::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    Panel::geometryChange(geometry, previous);
    if (geometry.size() != previous.size())
        FitToScreen();
}
