import QtQuick
import UILibrary

MITextBox {
    input.color: Theme.chalk
    input.font.family: Theme.boldFont
    input.font.pixelSize: 21
    input.leftPadding: 15
    input.rightPadding: 15
    Place.width: 560
    Place.height: 40
    Place.horizontal: Place.Left
    Place.vertical: Place.Top

    BrushFrame { spanHeight: 62 }
}
