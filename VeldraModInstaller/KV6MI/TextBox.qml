import QtQuick
import UILibrary

MITextBox {
    placeholderColor: "#777777"
    input.color: Theme.ui_headerColor
    input.font.family: Theme.textFont
    input.font.pixelSize: 20
    input.topPadding: 3
    input.leftPadding: 15
    input.rightPadding: 15
    Place.width: 560
    Place.height: 50
    Place.horizontal: Place.Left
    Place.vertical: Place.Top

    Box {}
}
