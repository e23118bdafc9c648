/*
 * Animates one QML property from a clock. StartOrStop runs the clock while the condition holds and
 * the item is visible in a window. ShowAt turns the clock's time into an eased percentage, and
 * ValueAt finds the two frames around it for Blend. Keyframes on the same property share a dynamic
 * property of the animated object that names the last one started, so one that has stopped writes
 * the resting value back only while it is still the one named.
 */
#include "UILibrary/items/Keyframes.h"

#include <QColor>
#include <QQuickWindow>

#include <cmath>

namespace
{
bool IsNumber(const QVariant& value)
{
    return value.typeId() == QMetaType::Int || value.typeId() == QMetaType::Double;
}

bool IsList(const QVariant& value)
{
    return value.typeId() == QMetaType::QVariantList || value.metaType() == QMetaType::fromType<QList<qreal>>();
}

// Lists blend element by element, nested ones too; surplus elements of `from` stay as they are and
// those of `to` are ignored. What cannot blend yields `from`, so the new value appears when its
// cue is reached.
QVariant Blend(const QVariant& from, const QVariant& to, qreal share)
{
    if (IsNumber(from) && IsNumber(to))
        return std::lerp(from.toReal(), to.toReal(), share);
    if (IsList(from) && IsList(to))
    {
        QVariantList blended = from.value<QVariantList>();
        const auto ends = to.value<QVariantList>();
        for (qsizetype i = 0; i < std::min(blended.size(), ends.size()); ++i)
            blended[i] = Blend(blended[i], ends[i], share);
        return blended;
    }
    const auto first = from.value<QColor>();
    const auto second = to.value<QColor>();
    if (!first.isValid() || !second.isValid())
        return from;
    const auto mix = [&](float (QColor::*channel)() const) {
        return std::lerp((first.*channel)(), (second.*channel)(), float(share));
    };
    return QColor::fromRgbF(mix(&QColor::redF), mix(&QColor::greenF), mix(&QColor::blueF), mix(&QColor::alphaF));
}
} // namespace

void Keyframes::componentComplete()
{
    for (QObject* owner = target.object(); owner && !item; owner = owner->parent())
        item = qobject_cast<QQuickItem*>(owner);
    if (item)
    {
        connect(item, &QQuickItem::visibleChanged, this, &Keyframes::StartOrStop);
        connect(item, &QQuickItem::windowChanged, this, &Keyframes::StartOrStop);
    }
    connect(this, &Keyframes::whenChanged, this, &Keyframes::StartOrStop);

    // Other Keyframes on the same property may have started already.
    const auto* holder = target.object()->property(HolderKey()).value<Keyframes*>();
    // While another one runs, the property holds an animated value, so the resting value noted by
    // that one is taken over instead of a fresh reading.
    restingValue = holder ? holder->restingValue : target.read();
    StartOrStop();
}

void Keyframes::StartOrStop()
{
    // The child of a hidden item that is being destroyed turns visible, but has no window any more.
    const bool wanted = when && item && item->window() && item->isVisible();
    // Several signals can lead here without changing the outcome, and they must not restart the
    // clock.
    if (std::exchange(active, wanted) == wanted)
        return;
    if (active)
    {
        startValue.clear();
        target.object()->setProperty(HolderKey(), QVariant::fromValue(this));
        clock.start();
        return;
    }
    clock.stop();
    // One change of state may end these Keyframes and start others, in either order.
    QMetaObject::invokeMethod(this, &Keyframes::Release, Qt::QueuedConnection);
}

void Keyframes::Release()
{
    if (!active && target.object() && target.object()->property(HolderKey()).value<Keyframes*>() == this)
        target.write(restingValue);
}

/// A dynamic property of the animated object, which names the Keyframes that started last on the target.
QByteArray Keyframes::HolderKey() const
{
    return "_keyframes_" + target.name().toUtf8();
}

void Keyframes::ShowAt(int time)
{
    if (time < delay)
        return;
    if (!startValue.isValid())
        startValue = target.read();

    qreal progress = duration > 0 ? qreal(time - delay) / duration : 1;
    // After 1.25 runs, Loop shows 0.25 and Alternate shows 0.75, on its way back.
    if (repeat == Loop)
        progress = std::fmod(progress, 1);
    else if (repeat == Alternate)
        progress = 1 - std::abs(1 - std::fmod(progress, 2));
    target.write(ValueAt(100 * QEasingCurve(QEasingCurve::Type(easing)).valueForProgress(progress)));
}

// Expects the cues in rising order. With frames [[0, 0], [100, 0.7]], cue 50 passes the first and
// blends halfway, to 0.35; cue 100 passes both and gives 0.7. Two frames with the same cue make a
// jump.
QVariant Keyframes::ValueAt(qreal cue) const
{
    qreal previousCue = 0;
    QVariant previous = startValue;
    for (const QVariant& frame : frames)
    {
        const QVariantList pair = frame.toList();
        const qreal frameCue = pair.value(0).toReal();
        if (cue < frameCue)
            return Blend(previous, pair.value(1), (cue - previousCue) / (frameCue - previousCue));
        previousCue = frameCue;
        previous = pair.value(1);
    }
    return previous;
}
