import QtQuick
import UILibrary

Button {
    id: button
    Place.width: 40
    Place.height: 40
    Place.horizontal: Place.Right
    Place.vertical: Place.Top

    BrushFrame { color: glyph.color; span: glyph.width; overhang: 2 }
    Label {
        id: glyph
        text: button.text
        color: Theme.paint(button)
        font.family: "DIN Next W1G"
        font.pixelSize: 25
        font.bold: true
        leftPadding: 5
        rightPadding: 5
        Place.horizontal: Place.Center
        Place.vertical: Place.Center
    }
}
