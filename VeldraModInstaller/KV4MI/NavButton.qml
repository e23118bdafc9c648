pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// A key cap and its caption on a dark strip. Under the pointer the cap glows and the strip pulses; a press flashes blue.
KeyButton {
    id: button

    readonly property string cap: key > 0 ? Theme.keyCap.arg(key) : ""
    readonly property bool pulsing: hovered && !pressed

    // The button is higher than what it shows, and must not take the pointer from the list above it.
    containmentMask: face
    Place.height: 100
    Place.horizontal: Place.Right
    Place.vertical: Place.Center

    Rectangle {
        objectName: "btnbackground"
        color: "#88000000"
        Place.margin: [30, 35, 0, 35]

        Keyframes on color { when: button.pulsing; duration: 500; frames: [[0, "#da64d4"], [100, "#9059b8"]] }
        Keyframes on color {
            when: button.pulsing
            delay: 500
            duration: 2000
            repeat: Keyframes.Loop
            frames: [[0, "#9059b8"], [25, "#bba1399e"], [50, "#bb9059b8"], [75, "#d477e7"], [100, "#9059b8"]]
        }
        Keyframes on color { when: button.pressed; duration: 700; frames: [[0, "#0081ff"], [28.57, "#0081ff"], [100, "#88000000"]] }
    }
    Panel {
        id: face
        stack: Panel.Horizontal
        Place.height: 50

        Picture {
            source: button.cap

            Layer {
                z: -1
                active: button.hovered
                anchors.fill: parent

                // Twice, as one blurred copy is too faint for a neon glow.
                Panel {
                    KeyGlow { source: button.cap }
                    KeyGlow { source: button.cap }
                }
            }
            Layer {
                active: button.pressed
                anchors.fill: parent

                Picture {
                    source: button.cap

                    Keyframes on tint { duration: 700; frames: [[0, "#ee0081ff"], [28.57, "#ee0081ff"], [100, "#00000000"]] }
                }
            }
        }
        Caption {
            text: button.text
            color: button.enabled ? "white" : "#888888"
            font.pixelSize: 25
            Place.margin: [0, 0, 10, 0]
            Place.vertical: Place.Center
        }
    }
}
