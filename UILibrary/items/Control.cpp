#include "UILibrary/items/Control.h"

#include <QCursor>
#include <QPointer>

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
    if (hovered || !isEnabled())
        return;

    // Qt tells the new item before the old one, whose exit would then clear the help text just shown.
    static QList<QPointer<Control>> underPointer;
    for (const QPointer<Control>& other : std::exchange(underPointer, {}))
    {
        if (other && (other->isAncestorOf(this) || isAncestorOf(other)))
            underPointer.append(other);
        else if (other)
            other->SetHovered(false);
    }
    underPointer.append(this);
    SetHovered(true);
}

void Control::hoverLeaveEvent(QHoverEvent*)
{
    SetHovered(false);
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
    if (change == ItemEnabledHasChanged && !data.boolValue)
        SetHovered(false);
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
