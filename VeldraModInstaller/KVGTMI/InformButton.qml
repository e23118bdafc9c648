import QtQuick
import UILibrary

Button {
    id: button
    Place.width: 350
    Place.height: 60
    Place.vertical: Place.Top

    BodyText {
        text: button.text
        color: button.hovered ? Theme.ui_mainColor : "#d3d3d3"
        font.pixelSize: button.hovered ? 28 : 24
        font.bold: true
        verticalAlignment: Text.AlignVCenter
    }
}
