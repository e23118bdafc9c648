pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

ListRow {
    id: row

    clip: hovered || completed || disabled
    Place.width: 560
    Place.height: 40

    Layer {
        active: row.completed

        MarkerStroke { objectName: "btnbge"; source: "Resources/Textures/red_line_green.png" }
    }
    Layer {
        active: row.hovered

        MarkerStroke { objectName: "btnbg" }
    }
    Layer {
        active: row.disabled

        MarkerStroke { objectName: "btnbgd"; source: "Resources/Textures/red_line_red.png" }
    }
    Layer {
        active: row.completed || row.disabled

        Picture {
            source: row.completed ? "Resources/Textures/ico_completed.png" : "Resources/Textures/ico_disabled.png"
            Place.at: ({ margin: [0, 7, 7, 0], height: 25, horizontal: Place.Right, vertical: Place.Top })
        }
    }
    Marquee {
        running: row.hovered
        Place.margin: [10, 0, 40, 0]

        Typed {
            text: row.text
            color: row.completed || row.disabled ? "#020e15" : "black"
            font.pixelSize: 27
            Place.vertical: Place.Center
        }
    }
}
