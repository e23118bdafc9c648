pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// A large caption. Under the pointer a bar unfolds behind it, and it grows.
Button {
    id: button
    Place.width: 350
    Place.height: 70
    Place.horizontal: Place.Left
    Place.vertical: Place.Top

    Layer {
        active: button.hovered

        Panel {
            Keyframes on opacity { duration: 150; frames: [[0, 0], [100, 1]] }

            Picture {
                source: "Resources/Textures/tx_mainmenu_selector_3.png"
                stretch: Picture.Fill
                transform: Scale {
                    origin: Qt.vector3d(button.width / 2, button.height / 2, 0)

                    Keyframes on xScale { duration: 130; frames: [[0, 0.5], [100, 1]] }
                    Keyframes on yScale { duration: 130; frames: [[0, 0.8], [100, 1]] }
                }

                Keyframes on opacity { delay: 500; duration: 1000; repeat: Keyframes.Alternate; frames: [[0, 1], [100, 0.5]] }
            }
        }
    }
    Label {
        property real size: 20

        text: button.text
        color: button.hovered ? Theme.ui_mainColor : "#808080"
        font.family: Theme.titleFont
        font.pixelSize: Math.round(size)
        Place.at: ({ margin: [0, 5, 0, 0], horizontal: Place.Center, vertical: Place.Center })

        Keyframes on size { when: button.hovered; duration: 150; frames: [[0, 20], [100, 25]] }
    }
}
