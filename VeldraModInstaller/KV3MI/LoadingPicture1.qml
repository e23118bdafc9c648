import QtQuick
import UILibrary

// Two sharks that circle each other and dim in every round.
Panel {
    component Sharks: Panel {
        id: sharks

        property real dimmest
        property real angle

        Keyframes on angle { duration: 900; repeat: Keyframes.Loop; frames: [[0, 0], [100, -360]] }
        Keyframes on opacity {
            duration: 900
            repeat: Keyframes.Loop
            frames: [[0, 1], [33.33, sharks.dimmest], [77.77, sharks.dimmest], [100, 1]]
        }

        Picture { source: emblem.source; tint: "black"; rotation: sharks.angle; Place.margin: [-3, -3, 3, 3] }
        Picture { id: emblem; source: "Resources/Loading/tx_sharkicon1.png"; rotation: sharks.angle }
    }

    Sharks { objectName: "btnimage1"; dimmest: 0.3 }
    Sharks { objectName: "btnimage2"; dimmest: 0.5 }
}
