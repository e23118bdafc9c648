import QtQuick
import UILibrary

// The quick snapshot button over the right end of a tile. Its text is its tool tip.
Button {
    id: button

    required property int column
    required property int row

    Place.margin: [500 * column + 450, 120 * row, 0, 0]
    Place.horizontal: Place.Left
    Place.vertical: Place.Top
    Place.width: 50
    Place.height: 120
    background: hovered ? "#000000" : "#55000000"

    Behavior on background { ColorAnimation { duration: 100 } }

    Glyph {
        Place.width: 30
        Place.height: 30
        name: "plus"
    }
    ToolTip {
        owner: button
        x: -width - 6
        y: button.height - height - 4
    }
}
