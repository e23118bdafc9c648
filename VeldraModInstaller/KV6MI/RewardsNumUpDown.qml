import QtQuick
import UILibrary

NumberCell {
    input.color: Theme.ui_headerColor
    input.font.family: Theme.textFont
    input.font.pixelSize: 18
    input.font.weight: Font.Medium
    input.topPadding: 2
    input.leftPadding: 5
    input.rightPadding: 5
    Place.width: 70
    Place.height: 30
    Place.horizontal: Place.Left

    Box {}
}
