import QtQuick
import UILibrary

NumberCell {
    input.font.family: Theme.textFont
    input.font.pixelSize: 16
    input.font.weight: Font.Medium
    input.leftPadding: 5
    input.rightPadding: 5
    Place.width: 70
    Place.height: 30
    Place.horizontal: Place.Left
    Place.vertical: Place.Top

    Outline { border.width: 1 }
}
