import QtQuick
import UILibrary

// A prayer wheel that swings on its handle while its weighted cord whirls round it.
Panel {
    component Whirl: Keyframes { duration: 800; repeat: Keyframes.Loop }
    component Dot: Rectangle { color: "black"; radius: 2; Place.width: 4; Place.height: 4 }

    Place.width: 90
    Place.height: 90

    Picture {
        source: "Resources/Loading/tx_prayerwheel.png"
        transform: Rotation {
            origin: Qt.vector3d(22.5, 72, 0)

            Keyframes on angle { duration: 400; repeat: Keyframes.Alternate; easing: Easing.InOutSine; frames: [[0, -8], [100, 8]] }
        }
    }
    Picture {
        id: cord

        readonly property vector3d knot: Qt.vector3d(width / 2, height / 5, 0)

        source: "Resources/Loading/tx_prayerwheelstring.png"
        Place.height: 50
        transform: [
            Rotation {
                origin: cord.knot

                Whirl on angle { frames: [[0, 85], [25, 95], [50, 0], [75, -90], [100, -100]] }
            },
            Translate {
                Whirl on x { frames: [[0, -30], [25, -15], [50, 5], [75, 12], [100, 5]] }
                Whirl on y { frames: [[0, 0], [25, -3], [75, -3], [100, -5]] }
            },
            Scale {
                origin: cord.knot

                Whirl on xScale { frames: [[0, 0], [25, 1], [75, 1], [100, 0]] }
            }
        ]

        Whirl on Place.margin {
            frames: [[0, [0, 0, 40, 0]], [25, [0, 0, 0, 0]], [50, [0, 0, 0, 0]], [75, [0, 0, 5, 0]], [100, [10, 0, 0, 0]]]
        }
    }
    // Two studs that travel across the drum, so that it seems to turn.
    Dot {
        transform: Translate {
            Whirl on x { frames: [[0, -24], [25, -1], [50, 21], [50.125, -10], [75, -1], [100, 7]] }
            Whirl on y { frames: [[0, -15], [50, -15], [50.125, -18], [75, -16], [100, -18]] }
        }
    }
    Dot {
        opacity: 0
        transform: Translate {
            Whirl on x { delay: 600; frames: [[0, -17], [25, -6], [50, 14], [100, -17]] }
            Whirl on y { delay: 600; frames: [[0, -17], [15, -15], [50, -18]] }
        }

        Whirl on opacity { delay: 600; frames: [[0, 0], [1.25, 1], [50, 1], [50.125, 0]] }
    }
}
