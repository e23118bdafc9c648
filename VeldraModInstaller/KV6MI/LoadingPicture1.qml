import QtQuick
import UILibrary

// In a turning ring, two emblems open and close in turn, like the faces of a spinning coin.
Panel {
    id: spinner

    property real angle
    readonly property real swing: Math.sin(angle * Math.PI / 180)

    component Face: Picture {
        id: face

        property real opened: 1

        Place.width: 68
        Place.height: 68
        transform: Scale { origin.x: 34; xScale: Math.max(0, face.opened) }
    }

    Keyframes on angle { duration: 2000; repeat: Keyframes.Loop; frames: [[0, 0], [100, 360]] }

    Face { source: "Resources/Loading/tx_loading_spinner01.png"; rotation: spinner.angle }
    Face { source: "Resources/Loading/tx_loading_spinner02.png"; opened: spinner.swing }
    Face { source: "Resources/Loading/tx_loading_spinner03.png"; opened: -spinner.swing }
}
