import QtQuick
import UILibrary

KeyButton {
    id: button
    stack: Panel.Horizontal
    Place.height: 38
    Place.horizontal: Place.Right
    Place.vertical: Place.Center

    Picture { source: button.key > 0 ? Theme.keyCap.arg(button.key) : "" }
    Label {
        text: button.text
        color: !button.enabled ? "#888888" : button.hovered ? Theme.ui_mainColor : Theme.caption
        font.family: Theme.textFont
        font.pixelSize: 22
        font.weight: Font.Medium
        Place.margin: [5, 0, 0, 0]
        Place.vertical: Place.Center
    }
}
