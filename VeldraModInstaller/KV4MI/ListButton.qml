pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

ListRow {
    id: row

    component Sign: Picture {
        Place.at: ({ margin: [0, 10, 7, 0], height: 25, horizontal: Place.Right, vertical: Place.Top })
    }

    background: Theme.strip
    Place.width: 560
    Place.height: 45

    Shimmer { active: row.hovered; pressed: row.pressed }
    Layer {
        active: row.completed

        Panel {
            Wash { stops: Theme.twoStops("#aa9537ca", "#aaff4cb4") }
            Frame {}
            Sign { source: "Resources/Textures/ico_completed.png" }
        }
    }
    Layer {
        active: row.disabled

        Panel {
            GradientFill { stops: [[-0.2, Theme.ui_red], [0.8, "black"]] }
            Frame { stops: [[0, Theme.ui_red]] }
            Sign { source: "Resources/Textures/ico_disabled.png" }
        }
    }
    Marquee {
        running: row.hovered
        Place.margin: [10, 0, 40, 0]

        Caption { text: row.text; font.pixelSize: 22; Place.vertical: Place.Center }
    }
}
