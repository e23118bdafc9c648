import QtQuick
import UILibrary

CategoryRow {
    id: row
    heading: [
        Picture { source: "Resources/Textures/Amberway_logo.png"; Place.width: 80; Place.height: 40 },
        Caption { text: row.text; font.pixelSize: 22; Place.vertical: Place.Center }
    ]
    Place.height: 45

    Picture { source: "Resources/Textures/list_header_kv4.png"; stretch: Picture.Fill }
    Rectangle { color: row.background }
}
