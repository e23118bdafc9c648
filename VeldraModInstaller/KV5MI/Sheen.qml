import QtQuick
import UILibrary

// A slanted band of light that sweeps across once, as soon as it can be seen.
Panel {
    id: sheen

    property real bandWidth
    property real start: -200

    clip: true

    GradientFill {
        from: Qt.point(0.4, 0)
        to: Qt.point(0.6, 1)
        stops: [[0.2, "black"], [0.5, Theme.ui_mainColor], [0.53, "black"]]
        opacity: 0
        Place.width: sheen.bandWidth
        transform: Translate {
            Keyframes on x { duration: 400; frames: [[0, sheen.start], [100, 150]] }
        }

        Keyframes on opacity { duration: 400; frames: [[0, 0], [40, 0.5], [100, 0]] }
    }
}
