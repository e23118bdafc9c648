pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

ListRow {
    id: row

    readonly property bool banded: hovered || completed || disabled

    background: "#1a333333"
    Place.width: 560
    Place.height: 45

    Layer {
        active: row.completed

        Band { objectName: "btnbge" }
    }
    Layer {
        active: row.hovered

        Band { objectName: "btnbg" }
    }
    Layer {
        active: row.disabled

        Band { objectName: "btnbgd"; source: "Resources/Textures/tx_list_row_d.png" }
    }
    Layer {
        active: row.completed || row.disabled

        Picture {
            source: `Resources/Textures/mpcooplobbyready${row.completed ? "yes" : "no"}.png`
            Place.at: ({ margin: [0, 7, 7, 0], height: 25, horizontal: Place.Right, vertical: Place.Top })
        }
    }
    Marquee {
        running: row.hovered
        Place.margin: [10, 0, 40, 0]

        BodyText {
            text: row.text
            color: row.banded ? Theme.bandCaption : Theme.rowCaption
            font.pixelSize: 22
            Place.vertical: Place.Center
        }
    }
}
