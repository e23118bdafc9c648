import QtQuick
import UILibrary

ListRow {
    id: row
    background: "#80000000"
    Place.width: 560
    Place.height: 40

    Panel {
        stack: Panel.Horizontal
        clip: true
        Place.margin: [10, 0, 40, 0]
        Place.horizontal: Place.Center

        Picture { source: "Resources/Textures/tx_mainmenu_header_1.png"; Place.width: 60; Place.height: 30 }
        Label { text: row.text; font.family: Theme.boldFont; font.pixelSize: 22; Place.vertical: Place.Center }
    }
    Picture {
        source: "Resources/Textures/tx_arrow_01.png"
        rotation: row.collapsed ? 0 : 270
        Place.at: ({ margin: [10, 0, 10, 0], width: 18, height: 18, horizontal: Place.Right })
    }
}
