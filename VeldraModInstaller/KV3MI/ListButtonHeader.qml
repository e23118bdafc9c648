import QtQuick
import UILibrary

CategoryRow {
    id: row
    heading: [
        Picture { source: "Resources/Loading/tx_savingbutter.png"; Place.width: 60; Place.height: 40 },
        Label {
            text: row.text
            color: "#bed0d8"
            font.family: Theme.titleFont
            font.pixelSize: 25
            Place.at: ({ margin: [0, 4, 0, 0], vertical: Place.Center })
        }
    ]
}
