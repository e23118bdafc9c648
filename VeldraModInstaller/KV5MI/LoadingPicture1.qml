import QtQuick
import UILibrary

// Two layers of an emblem, stepping half a turn in opposite directions.
Panel {
    id: emblem

    property real angle

    Keyframes on angle {
        delay: 500
        duration: 4000
        repeat: Keyframes.Loop
        frames: [[0, 0], [25, 180], [50, 180], [75, 360], [100, 360]]
    }

    Picture { source: "Resources/Loading/cultlogo1.png"; rotation: -emblem.angle }
    Picture { source: "Resources/Loading/cultlogo2.png"; rotation: emblem.angle }
}
