import QtQuick
import UILibrary

// A slanted band of light that sweeps across once, as soon as it can be seen.
Panel {
    id: sheen

    property real bandWidth
    // How far the band is shifted at first and at last.
    property real start: -200
    property real end: 150
    property int duration: 400
    // The cue at which the band is brightest, and its opacity then.
    property var peak: [40, 0.5]
    property alias stops: band.stops

    clip: true

    GradientFill {
        id: band
        from: Qt.point(0.4, 0)
        to: Qt.point(0.6, 1)
        stops: [[0.2, "black"], [0.5, Theme.ui_mainColor], [0.53, "black"]]
        opacity: 0
        Place.width: sheen.bandWidth
        transform: Translate {
            Keyframes on x { duration: sheen.duration; frames: [[0, sheen.start], [100, sheen.end]] }
        }

        Keyframes on opacity { duration: sheen.duration; frames: [[0, 0], sheen.peak, [100, 0]] }
    }
}
