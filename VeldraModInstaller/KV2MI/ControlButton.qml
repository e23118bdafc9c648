import QtQuick
import UILibrary

// One big typed letter.
Button {
    id: button
    Place.width: 45
    Place.height: 45
    Place.horizontal: Place.Right
    Place.vertical: Place.Top

    Label {
        text: button.text
        color: button.hovered ? "red" : "black"
        font.family: Theme.titleFont
        font.pixelSize: Math.floor(70 * Theme.titleScale)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.baseline: parent.bottom
        anchors.baselineOffset: text === "_" ? -14 : -5
        Place.free: true
    }
}
