import QtQuick
import UILibrary

// A tan sheet that pops in over drifting smoke.
Overlay {
    id: overlay

    component Smoke: Picture {
        source: Theme.clouds
        stretch: Picture.Tile
    }

    objectName: "animGrid"

    Panel {
        objectName: "dialogBody"
        Place.shown: !overlay.closing

        Smoke {
            tile: Qt.rect(-150, 0, 300, 150)
            opacity: 0

            Keyframes on opacity { duration: 5000; repeat: Keyframes.Alternate; frames: [[0, 0.7], [100, 0]] }
        }
        Smoke {
            tile: Qt.rect(-50, -150, 150, 250)
            opacity: 0

            Keyframes on opacity { duration: 5000; repeat: Keyframes.Alternate; frames: [[0, 0], [100, 0.7]] }
        }
        // Twice the window's height, so that it is moved and never painted again.
        Smoke {
            tile: Qt.rect(0, 0, 400, 400)
            opacity: 0.75
            width: 1600
            height: 1800
            Place.free: true

            Keyframes on y { duration: 40000; repeat: Keyframes.Loop; frames: [[0, 0], [100, -900]] }
        }

        Panel {
            objectName: "dialog"

            Keyframes on scale { when: overlay.opening; duration: 230; frames: [[0, 0.75], [56.52, 1.1], [100, 1]] }
            Keyframes on rotation { when: overlay.opening; duration: 230; frames: [[0, -15], [56.52, 5], [100, 0]] }
            Keyframes on opacity { when: overlay.opening; duration: 130; frames: [[0, 0], [100, 1]] }

            Picture {
                objectName: "bg"
                source: Theme.tanSheet
                stretch: Picture.Fill
                Place.at: ({ margin: [360, 150, 0, 0], width: 1000, height: 900, horizontal: Place.Left, vertical: Place.Top })
            }
            DialogControls {
                id: controls
                answerStack: Panel.Horizontal
                ringColor: "#cf9f6b"
                bodyOpacity: 0

                Keyframes on bodyOpacity { when: overlay.opening; delay: 230; duration: 100; frames: [[0, 0], [100, 1]] }

                LoadingPicture1 {
                    objectName: "loadingPic1"
                    opacity: controls.bodyOpacity
                    Place.at: ({ margin: [0, 472, 0, 0], vertical: Place.Top })
                    Place.shown: false
                }
            }
        }
    }
}
