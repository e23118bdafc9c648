import QtQuick
import UILibrary

Button {
    id: button
    background: Theme.strip
    Place.width: 40
    Place.height: 40
    Place.horizontal: Place.Right
    Place.vertical: Place.Top

    Shimmer { active: button.hovered; pressed: button.pressed }
    Label {
        text: button.text
        font.family: Theme.titleFont
        font.pixelSize: 25
        Place.at: ({ margin: [0, 4, 0, 0], horizontal: Place.Center, vertical: Place.Center })
    }
}
