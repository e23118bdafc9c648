pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// A framed caption. Its key shows in a hint above it, once the pointer has rested there.
KeyButton {
    id: button

    // How far right of the button the surface that shows it ends.
    function roomOnTheRight(): real {
        let surface = button
        while (surface.parent && !(surface instanceof Surface))
            surface = surface.parent
        return button.mapFromItem(surface, surface.width, 0).x
    }

    Place.height: 42
    Place.horizontal: Place.Right
    Place.vertical: Place.Center

    BrushFrame { color: caption.color }
    BoldText {
        id: caption
        text: button.text
        color: Theme.paint(button)
        font.pixelSize: 23
        style: Text.Outline
        styleColor: "black"
        leftPadding: 20
        rightPadding: 20
        Place.vertical: Place.Center
    }
    Layer {
        id: hint

        active: button.hovered
        // Beside the window's edge it moves left, as far as it has to.
        x: Math.min(-20, hint.item ? button.roomOnTheRight() - hint.item.width : 0)
        y: -60
        Place.free: true

        Panel {
            objectName: "toptxt"
            opacity: 0
            Place.height: 55

            Keyframes on opacity { delay: 400; duration: 200; frames: [[100, 1]] }

            Picture {
                source: "Resources/Textures/tx_chapterbg01.png"
                stretch: Picture.Fill
                opacity: 0.5
                Place.width: content.width
                Place.horizontal: Place.Left
            }
            Panel {
                id: content
                stack: Panel.Horizontal
                Place.at: ({ margin: [15, 5, 0, 0], height: 45, horizontal: Place.Left, vertical: Place.Top })

                Picture { source: button.key > 0 ? Theme.keyCap.arg(button.key) : "" }
                BoldText { text: button.text; font.pixelSize: 23; rightPadding: 40; Place.vertical: Place.Center }
            }
        }
    }
}
