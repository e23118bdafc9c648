pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

Button {
    id: button

    property color captionColor: hovered ? Theme.ui_mainColor : "#808080"

    background: Theme.strip
    clip: true
    Place.width: 40
    Place.height: 40
    Place.horizontal: Place.Right
    Place.vertical: Place.Top

    Layer {
        active: button.hovered

        Panel {
            Glow {}
            Outline {}
            CornerStamps {}
        }
    }
    Label {
        text: button.text
        color: button.captionColor
        font.family: Theme.titleFont
        font.pixelSize: 25
        Place.at: ({ margin: [2, 5, 0, 0], horizontal: Place.Center, vertical: Place.Center })
    }
}
