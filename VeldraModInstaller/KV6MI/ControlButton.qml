import QtQuick
import UILibrary

Button {
    id: button

    property alias color: frame.color

    Place.width: 50
    Place.height: 50
    Place.horizontal: Place.Right
    Place.vertical: Place.Top

    Frame {
        id: frame
        lit: button.hovered

        TitleText {
            text: button.text
            font.pixelSize: 28
            Place.at: ({ margin: [0, 5, 0, 0], horizontal: Place.Center, vertical: Place.Center })
        }
    }
}
