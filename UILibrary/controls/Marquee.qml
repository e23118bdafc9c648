import QtQuick
import UILibrary

// Holds a caption. One that is too long slides back and forth while `running`.
Item {
    id: marquee

    default property alias content: strip.data
    property bool running
    // A caption of this width or more slides, until its right end stands at `restAt`.
    property real limit: 510
    property real restAt: limit - 20
    readonly property real travel: strip.width < limit ? 0 : restAt - strip.width

    clip: strip.width > width || travel < 0

    Panel {
        id: strip
        height: marquee.height

        Keyframes on x {
            when: marquee.running && marquee.travel < 0
            duration: 3000
            repeat: Keyframes.Alternate
            easing: Easing.InOutSine
            frames: [[0, 0], [100, marquee.travel]]
        }
    }
}
