import QtQuick
import UILibrary

MITextBox {
    input.font.family: Theme.textFont
    input.font.pixelSize: 21
    input.font.weight: Font.Medium
    input.leftPadding: 15
    input.rightPadding: 15
    Place.width: 560
    Place.height: 50
    Place.horizontal: Place.Left
    Place.vertical: Place.Top

    Outline {}
}
