import QtQuick
import UILibrary

// Moves the window, which has no title bar.
Control {
    id: area

    signal dragStarted

    objectName: "windowDragArea"
    doubleClicks: true

    // Not on the press: the window manager would take the pointer, and with it the second half of a double click.
    DragHandler {
        target: null
        dragThreshold: 2
        onActiveChanged: if (active) area.dragStarted()
    }
}
