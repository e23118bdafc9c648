import QtQuick
import UILibrary

CategoryRow {
    id: row
    Place.height: 60
    heading: [
        Emblem { Place.width: 60; Place.height: 40 },
        BodyText {
            text: row.text
            color: "white"
            font.pixelSize: 22
            font.weight: Font.Medium
            // Room for the shadow.
            Place.margin: [0, 0, 2, 0]
            Place.vertical: Place.Center
        }
    ]

    Picture { source: "Resources/Textures/list_header.png"; stretch: Picture.Fill }
    Rectangle { color: "#bf000000" }
}
