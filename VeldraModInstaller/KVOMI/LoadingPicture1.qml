import QtQuick
import UILibrary

// A torch: four flames in turn, over a glow that rises again and again.
Panel {
    Picture {
        source: "Resources/Loading/tx_fire_18.png"
        rotation: -30
        Place.at: ({ margin: [0, 0, 5, -40], height: 140, horizontal: Place.Right, vertical: Place.Bottom })
    }
    Picture {
        objectName: "firebg"
        source: "Resources/Loading/tx_fire_03.png"
        Place.at: ({ height: 70, horizontal: Place.Left, vertical: Place.Top })
        Place.margin: [20, 10, 0, 0]

        Keyframes on Place.margin {
            duration: 300
            repeat: Keyframes.Loop
            frames: [[0, [20, 10, 0, 0]], [33.33, [20, 10, 0, 0]], [100, [20, 0, 0, 0]]]
        }
    }
    FlipBook {
        source: "Resources/Loading/fire_1.png"
        duration: 800
        pages: sequence("Resources/Loading/fire_#.png", range(1, 4), 0, 200)
        Place.at: ({ margin: [20, 0, 0, 0], height: 70, horizontal: Place.Left, vertical: Place.Top })
    }
}
