import QtQuick
import UILibrary

MITextBox {
    input.font.family: Theme.textFont
    input.font.pixelSize: 21
    input.leftPadding: 15
    input.rightPadding: 15
    input.selectionColor: "#aa3785"
    placeholderIndent: 20
    Place.width: 560
    Place.height: 45
    Place.horizontal: Place.Left
    Place.vertical: Place.Top

    Frame {}
}
