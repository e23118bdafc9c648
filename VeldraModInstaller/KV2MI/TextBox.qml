import QtQuick
import UILibrary

MITextBox {
    placeholderColor: Theme.ui_mainColor
    input.color: "black"
    input.font.family: Theme.headingFont
    input.font.pixelSize: 22
    input.font.weight: Font.Medium
    input.topPadding: 4
    input.leftPadding: 15
    input.rightPadding: 15
    Place.width: 560
    Place.height: 40
    Place.horizontal: Place.Left
    Place.vertical: Place.Top

    Picture {
        source: Theme.rule
        stretch: Picture.Tile
        tile: Qt.rect(0, 0, 300, 9)
        Place.height: 9
        Place.vertical: Place.Bottom
    }
}
