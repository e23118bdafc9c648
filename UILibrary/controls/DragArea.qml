import QtQuick

// Moves the window, which has no title bar.
Item {
    id: area

    signal dragStarted
    signal doubleClicked

    objectName: "windowDragArea"

    MouseArea {
        property point pressedAt
        property bool armed
        property bool dragging

        anchors.fill: parent
        // The move cursor while the window moves, and the arrow again once it rests.
        cursorShape: dragging ? Qt.SizeAllCursor : Qt.ArrowCursor
        onPressed: {
            pressedAt = Qt.point(mouseX, mouseY)
            armed = true
        }
        // Not on the press: the window manager would take the pointer, and with it the second half of a double click.
        onPositionChanged: {
            if (armed && Math.hypot(mouseX - pressedAt.x, mouseY - pressedAt.y) > 2) {
                armed = false
                dragging = true
                area.dragStarted()
            }
        }
        onReleased: dragging = false
        onCanceled: dragging = false
        onDoubleClicked: {
            armed = false
            area.doubleClicked()
        }
    }
}
