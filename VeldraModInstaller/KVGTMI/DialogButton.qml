import QtQuick
import UILibrary

KeyButton {
    id: button
    background: Theme.strip
    Place.width: 600
    Place.height: 60
    Place.horizontal: Place.Left
    Place.vertical: Place.Top

    Outline { border.color: "#333333"; Place.shown: !button.hovered }
    Highlight { active: button.hovered; bandWidth: 1200 }
    BodyText {
        text: button.text
        font.pixelSize: 30
        font.bold: true
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        Place.at: ({ margin: [10, 0, 10, 0], vertical: Place.Center })
    }
}
