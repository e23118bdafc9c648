import QtQuick
import UILibrary

// A list with the edition's scroll bar. Only the rows in sight exist.
Panel {
    id: list

    property alias model: view.model
    property alias delegate: view.delegate
    property alias spacing: view.spacing
    readonly property alias view: view
    property var scrollBarPlace: ({})

    ListView {
        id: view
        clip: true
        interactive: false
        cacheBuffer: 0
        currentIndex: -1
        spacing: Theme.rowSpacing
    }

    ScrollBar {
        id: bar
        view: view
        Place.at: list.scrollBarPlace
    }

    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => bar.scrollTo(bar.offset - event.angleDelta.y / 120 * 50)
    }
}
