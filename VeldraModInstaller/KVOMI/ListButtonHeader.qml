import QtQuick
import UILibrary

ListRow {
    id: row
    Place.width: 560
    Place.height: 60

    Picture { source: "Resources/Textures/tx_placeholder_mis_030.png"; Place.width: 560; Place.height: 65 }
    GradientFill {
        radial: true
        stops: [[0.3, "#88000000"], [1, "#00000000"]]
        Place.at: ({ margin: [30, 0, 0, 0], width: 250, height: 60 })
    }
    Panel {
        stack: Panel.Horizontal
        clip: true
        Place.margin: [30, 0, 30, 0]
        Place.horizontal: Place.Center

        Picture { source: "Resources/Textures/orrin_icon.png"; Place.width: 40; Place.height: 40 }
        BoldText { text: row.text; font.pixelSize: 22; style: Text.Raised; styleColor: Theme.strip; Place.vertical: Place.Center }
    }
    Picture {
        source: "Resources/Textures/tx_arrow_01.png"
        rotation: row.collapsed ? 0 : 270
        Place.at: ({ margin: [10, 0, 10, 0], width: 18, height: 18, horizontal: Place.Right })
    }
}
