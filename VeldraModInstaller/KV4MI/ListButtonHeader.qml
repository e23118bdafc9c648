import QtQuick
import UILibrary

ListRow {
    id: row
    Place.width: 560
    Place.height: 45

    Picture { source: "Resources/Textures/list_header_kv4.png"; stretch: Picture.Fill }
    Rectangle { color: "#80000000" }
    Panel {
        stack: Panel.Horizontal
        clip: true
        Place.at: ({ margin: [10, 0, 40, 0], horizontal: Place.Center })

        Picture { source: "Resources/Textures/Amberway_logo.png"; Place.width: 80; Place.height: 40 }
        Caption { text: row.text; font.pixelSize: 22; Place.vertical: Place.Center }
    }
    Picture {
        source: "Resources/Textures/tx_arrow_01.png"
        rotation: row.collapsed ? 0 : 270
        Place.at: ({ margin: [10, 0, 10, 0], width: 18, height: 18, horizontal: Place.Right })
    }
}
