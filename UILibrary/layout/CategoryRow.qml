import QtQuick
import UILibrary

// For a ListButtonHeader: an emblem and a caption in the middle, and the arrow that shows whether it is collapsed.
ListRow {
    id: row

    // The emblem and the caption, side by side. Other children lie behind them.
    property alias heading: middle.data
    readonly property alias arrow: arrow

    background: "#80000000"
    Place.width: 560
    Place.height: 40

    Panel {
        id: middle
        z: 1
        stack: Panel.Horizontal
        clip: true
        Place.at: ({ margin: [10, 0, 40, 0], horizontal: Place.Center })
    }
    Picture {
        id: arrow
        z: 1
        source: "Resources/Textures/tx_arrow_01.png"
        rotation: row.collapsed ? 0 : 270
        Place.at: ({ margin: [10, 0, 10, 0], width: 18, height: 18, horizontal: Place.Right })
    }
}
