import QtQuick
import UILibrary

Button {
    id: button
    Place.width: 500
    Place.height: 70
    Place.horizontal: Place.Center
    Place.vertical: Place.Top

    Frame {
        lit: button.hovered
        lineWidth: 5

        TitleText {
            text: button.text
            font.pixelSize: 26
            clip: true
            Place.at: ({ margin: [20, 0, 40, 0], vertical: Place.Center })
        }
    }
}
