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

        anchors.fill: parent
        // The move cursor from the press until the button is let go, and the arrow again then.
        cursorShape: pressed ? Qt.SizeAllCursor : Qt.ArrowCursor
        onPressed: {
            pressedAt = Qt.point(mouseX, mouseY)
            armed = true
        }
        // The window moves only once the pointer does: on the press the window manager would take the pointer, and
        // with it the second half of a double click.
        onPositionChanged: {
            if (armed && Math.hypot(mouseX - pressedAt.x, mouseY - pressedAt.y) > 2) {
                armed = false
                area.dragStarted()
            }
        }
        onDoubleClicked: {
            armed = false
            area.doubleClicked()
        }
    }
}
