import QtQuick
import UILibrary

ListRow {
    id: row
    Place.width: 560
    Place.height: 60

    Picture { source: "Resources/Textures/list_header.png"; stretch: Picture.Fill }
    Rectangle { color: "#bf000000" }
    Panel {
        stack: Panel.Horizontal
        clip: true
        Place.margin: [10, 0, 40, 0]
        Place.horizontal: Place.Center

        Emblem { Place.width: 60; Place.height: 40 }
        BodyText {
            text: row.text
            color: "white"
            font.pixelSize: 22
            font.weight: Font.Medium
            // Room for the shadow.
            Place.margin: [0, 0, 2, 0]
            Place.vertical: Place.Center
        }
    }
    Arrow { rotation: row.collapsed ? 0 : 270; Place.at: ({ margin: [10, 0, 10, 0], width: 18, height: 18, horizontal: Place.Right }) }
}
