#pragma once

#include "UILibrary/items/Panel.h"

#include <QPointer>

/// The controls above a window's background and its snow (the layouts use it as Foreground). While a picture beneath
/// it plays frames, the foreground is kept as one picture of its own, so that each frame draws it in one go instead of
/// every control in it again, and the picture is drawn anew only when a control in it changes.
class ForegroundBase : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool kept READ Kept NOTIFY keptChanged)

public:
    using Panel::Panel;

    /// `picture` is to play frames: the foregrounds above it among its siblings keep themselves as pictures.
    static void AboveFrames(const QQuickItem* picture);

    bool Kept() const { return kept; }

Q_SIGNALS:
    void keptChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;

private:
    void Keep();
    /// The picture has the pixels of the screen, so that it is drawn as it is, without scaling.
    void FitToScreen();

    bool kept = false;
    QPointer<QQuickItem> surface;
};
