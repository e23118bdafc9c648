pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

KeyButton {
    id: button
    background: Theme.strip
    Place.width: 400
    Place.height: 40
    Place.horizontal: Place.Left
    Place.vertical: Place.Top

    Layer {
        active: button.hovered

        Panel {
            Glow {}
            Sheen { bandWidth: 800; start: -150 }
            Picture { source: "Resources/Textures/tx_dialogbutton_1.png"; stretch: Picture.Fill }
            Stamp {
                number: 1; duration: 2000
                Place.at: ({ margin: [1, 1, 0, 0], height: 30, horizontal: Place.Left, vertical: Place.Top })
            }
            Stamp {
                number: 2; duration: 2000; delay: 1000
                Place.at: ({ margin: [0, 0, 2, 2], height: 24, horizontal: Place.Right, vertical: Place.Bottom })
            }
            Stamp {
                number: 5; duration: 2000; delay: 2000
                Place.at: ({ margin: [2, 0, 0, 2], height: 30, horizontal: Place.Left, vertical: Place.Bottom })
            }
            Stamp {
                number: 3; duration: 2000; delay: 3000
                Place.at: ({ margin: [2, 0, 0, 0], height: 40, horizontal: Place.Left, vertical: Place.Center })
            }
        }
    }
    Label {
        text: button.text
        color: Theme.caption
        font.family: Theme.boldFont
        font.pixelSize: 22
        Place.horizontal: Place.Center
        Place.vertical: Place.Center
    }
}
