import QtQuick
import UILibrary

// The pulsing light behind a key cap.
Picture {
    stretch: Picture.Fill
    blur: 30
    Place.margin: [-30]

    Keyframes on tint { duration: 500; frames: [[0, "#da64d4"], [100, "#9059b8"]] }
    Keyframes on tint {
        delay: 500
        duration: 2000
        repeat: Keyframes.Loop
        frames: [[0, "#9059b8"], [25, "#a1399e"], [50, "#9059b8"], [75, "#d477e7"], [100, "#9059b8"]]
    }
}
