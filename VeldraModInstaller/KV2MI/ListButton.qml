pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

ListRow {
    id: row

    component Sign: Picture {
        Place.at: ({ margin: [0, 7, 7, 0], height: 25, horizontal: Place.Right, vertical: Place.Top })
    }

    clip: hovered || completed || disabled
    Place.width: 560
    Place.height: 40

    Layer {
        active: row.completed

        Panel {
            MarkerStroke { source: "Resources/Textures/red_line_green.png" }
            Sign { source: "Resources/Textures/ico_completed.png" }
        }
    }
    Layer {
        active: row.hovered

        MarkerStroke {}
    }
    Layer {
        active: row.disabled

        Panel {
            MarkerStroke { source: "Resources/Textures/red_line_red.png" }
            Sign { source: "Resources/Textures/ico_disabled.png" }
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
