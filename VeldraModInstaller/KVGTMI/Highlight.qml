pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// What a row or a dialog button shows under the pointer.
Layer {
    id: highlight

    property real bandWidth

    Panel {
        Pulse {}
        Sheen {
            bandWidth: highlight.bandWidth
            stops: [[0.2, "black"], [0.5, Theme.ui_mainColor], [0.51, "black"]]
            start: -250
            end: 250
            duration: 300
            peak: [50, 0.8]
        }
        Outline {}
    }
}
