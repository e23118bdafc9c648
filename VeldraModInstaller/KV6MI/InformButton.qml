import QtQuick
import UILibrary

Button {
    id: button
    Place.width: 500
    Place.height: 70
    Place.horizontal: Place.Center
    Place.vertical: Place.Top

    // A frame on the page, with no ground of its own.
    Frame {
        lit: button.hovered
        lineWidth: 5
        color: "transparent"

        TitleText {
            text: button.text
            font.pixelSize: 26
            clip: true
            Place.at: ({ margin: [20, 12, 40, 0], vertical: Place.Top })
        }
    }
}
