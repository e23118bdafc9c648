#pragma once

#include "UILibrary/items/Panel.h"

/// A panel that reacts to the pointer and keeps it from what lies behind. A press gives it the keyboard focus.
class Control : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    /// Also while the pointer is over a control within this one.
    Q_PROPERTY(bool hovered READ IsHovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(Qt::CursorShape cursorShape READ CursorShape WRITE SetCursorShape NOTIFY cursorShapeChanged)
    /// The second press of a double click raises doubleClicked in place of its click.
    Q_PROPERTY(bool doubleClicks MEMBER doubleClicks NOTIFY doubleClicksChanged)

public:
    explicit Control(QQuickItem* parent = nullptr);

    bool IsHovered() const { return hovered; }
    bool IsPressed() const { return pressed; }
    Qt::CursorShape CursorShape() const;
    void SetCursorShape(Qt::CursorShape shape);

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    /// The control that the pointer comes from has always raised exited before the next one raises entered.
    void entered();
    void exited();
    void hoveredChanged();
    void pressedChanged();
    void cursorShapeChanged();
    void doubleClicksChanged();

protected:
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    static void HoverOnly(Control* innermost);
    void SetHovered(bool value);
    void SetPressed(bool value);

    bool hovered = false;
    bool pressed = false;
    bool doubleClicks = false;
};
