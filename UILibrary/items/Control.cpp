#include "UILibrary/items/Control.h"

#include <QCursor>
#include <QPointer>

namespace
{
/// The innermost control first, then those that hold it.
QList<QPointer<Control>> underPointer;
} // namespace

Control::Control(QQuickItem* parent) : Panel(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setFlag(ItemIsFocusScope);
}

Qt::CursorShape Control::CursorShape() const
{
    return cursor().shape();
}

void Control::SetCursorShape(Qt::CursorShape shape)
{
    setCursor(shape);
    Q_EMIT cursorShapeChanged();
}

void Control::hoverEnterEvent(QHoverEvent* event)
{
    hoverMoveEvent(event);
}

void Control::hoverMoveEvent(QHoverEvent* event)
{
    event->accept();
    if (isEnabled() && underPointer.value(0) != this)
        HoverOnly(this);
}

void Control::hoverLeaveEvent(QHoverEvent*)
{
    if (underPointer.value(0) == this)
        HoverOnly(nullptr);
}

void Control::HoverOnly(Control* innermost)
{
    // Qt tells only the innermost item, and tells it before the one that the pointer has left, whose exit would then
    // clear the help text just shown.
    QList<QPointer<Control>> chain;
    for (QQuickItem* item = innermost; item; item = item->parentItem())
    {
        if (auto* control = qobject_cast<Control*>(item))
            chain.append(control);
    }
    for (const QPointer<Control>& left : std::exchange(underPointer, chain))
    {
        if (left && !chain.contains(left))
            left->SetHovered(false);
    }
    for (const QPointer<Control>& entered : chain)
    {
        if (entered)
            entered->SetHovered(true);
    }
}

void Control::mousePressEvent(QMouseEvent*)
{
    forceActiveFocus(Qt::MouseFocusReason);
    SetPressed(true);
}

void Control::mouseDoubleClickEvent(QMouseEvent*)
{
    if (!doubleClicks)
        return;
    SetPressed(false);
    Q_EMIT doubleClicked();
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    const bool isClick = pressed && contains(event->position());
    SetPressed(false);
    if (isClick)
        Q_EMIT clicked();
}

void Control::mouseUngrabEvent()
{
    SetPressed(false);
}

void Control::itemChange(ItemChange change, const ItemChangeData& data)
{
    Panel::itemChange(change, data);
    // Qt leaves the focus with a hidden item, where a text box would go on swallowing the keys.
    if (change == ItemVisibleHasChanged && !data.boolValue)
        setFocus(false);
    if (change == ItemEnabledHasChanged && !data.boolValue && hovered)
        HoverOnly(nullptr);
}

void Control::SetHovered(bool value)
{
    if (std::exchange(hovered, value) == value)
        return;
    Q_EMIT hoveredChanged();
    if (value)
        Q_EMIT entered();
    else
        Q_EMIT exited();
}

void Control::SetPressed(bool value)
{
    if (std::exchange(pressed, value) != value)
        Q_EMIT pressedChanged();
}
