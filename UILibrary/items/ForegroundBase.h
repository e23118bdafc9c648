#pragma once

#include "UILibrary/items/Panel.h"

#include <QImage>
#include <QPointer>
#include <QTimer>

class Picture;
class QQuickItemGrabResult;

/// The controls above a window's background and its snow (the layouts use it as Foreground). While a picture beneath
/// it plays frames, the foreground is kept as one picture of its own, so that each frame draws it in one go instead of
/// every control in it again, and the picture is drawn anew only when a control in it changes.
///
/// With Qt's software renderer, once its controls have rested for a moment, the picture beneath draws the foreground
/// into itself (`Picture::CanCarry`), and the renderer leaves it out: a frame then costs what changed beneath it, not a
/// copy and a blend of the whole window. The frame that first shows a change of a control shows the foreground on its
/// own again.
class ForegroundBase : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool kept READ Kept NOTIFY keptChanged)

public:
    explicit ForegroundBase(QQuickItem* parent = nullptr);
    ~ForegroundBase() override;

    /// `picture` is to play frames: the foregrounds above it among its siblings keep themselves as pictures.
    static void AboveFrames(Picture* picture);

    bool Kept() const { return kept; }
    /// Whether the picture beneath draws the foreground into itself in the frame being drawn.
    bool Carried() const;
    /// The foreground as its controls rest, as the renderer would lay it over what lies beneath; null while they
    /// change.
    const QImage& Resting() const { return resting; }

Q_SIGNALS:
    void keptChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;

private:
    void Keep(Picture* beneath);
    /// The picture has the pixels of the screen, so that it is drawn as it is, without scaling.
    void FitToScreen();
    QSize Pixels() const;
    void FollowWindow();
    /// Each frame, before the window takes over what changed in its items.
    void BeforeSynchronizing();
    /// Each frame, once the window has taken over what changed in its items.
    void AfterSynchronizing();
    /// A control has changed since the last frame.
    void ControlsChanged();
    void Grab();
    /// The item that Qt made to draw the layer, beside this one.
    QQuickItem* LayerItem() const;
    void CarriedBy(Picture* picture);

    bool kept = false;
    QPointer<QQuickItem> surface;
    /// The pictures beneath that play frames; the uppermost one that shows carries the foreground.
    QList<QPointer<Picture>> framesBeneath;
    QPointer<Picture> carrier;
    QMetaObject::Connection synchronizing;
    QMetaObject::Connection synchronized;
    QTimer quiet;
    QSharedPointer<QQuickItemGrabResult> grab;
    QImage resting;
    /// Counts the changes, so that a picture taken while one came is known to be stale.
    quint64 changes = 0;
};
