pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

MITextBox {
    id: box
    background: "#33000000"
    placeholderColor: Theme.ui_mainColor
    input.font.family: Theme.textFont
    input.font.pixelSize: 22
    input.leftPadding: 15
    input.rightPadding: 15
    input.cursorDelegate: Rectangle {
        width: 1
        visible: box.input.cursorVisible
        color: "#b8c7cf"
    }
    Place.width: 560
    Place.height: 40
    Place.horizontal: Place.Left
    Place.vertical: Place.Top
}
