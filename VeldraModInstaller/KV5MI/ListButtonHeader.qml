import QtQuick
import UILibrary

CategoryRow {
    id: row
    heading: [
        Picture { source: "Resources/Textures/tx_mainmenu_header_1.png"; Place.width: 60; Place.height: 30 },
        Label { text: row.text; font.family: Theme.boldFont; font.pixelSize: 22; Place.vertical: Place.Center }
    ]
}
