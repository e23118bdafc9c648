pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

ListRow {
    id: row
    background: Theme.strip
    Place.width: 560
    Place.height: 40

    Layer {
        active: row.hovered

        Panel {
            Glow {}
            Sheen { bandWidth: 1120 }
            Outline {}
        }
    }
    Layer {
        active: row.completed

        Panel {
            GradientFill { stops: [[0, Theme.ui_mainColor], [0.8, "black"]]; opacity: 0.6 }
            Outline {}
            Picture {
                source: "Resources/Textures/ico_completed.png"
                Place.at: ({ margin: [0, 5, 7, 0], height: 25, horizontal: Place.Right, vertical: Place.Top })
            }
        }
    }
    Layer {
        active: row.disabled

        Panel {
            GradientFill { stops: [[-0.2, Theme.ui_red], [0.8, "black"]] }
            Outline { border.color: Theme.ui_red }
            Picture {
                source: "Resources/Textures/ico_disabled.png"
                Place.at: ({ margin: [0, 7, 7, 0], height: 25, horizontal: Place.Right, vertical: Place.Top })
            }
        }
    }
    Layer {
        active: row.hovered

        CornerStamps {
            Stamp {
                number: 1; duration: 5000; delay: 1400
                Place.at: ({ margin: [0, 0, 200, 0], height: 30, horizontal: Place.Right, vertical: Place.Top })
            }
        }
    }
    Marquee {
        running: row.hovered
        Place.margin: [10, 0, 40, 0]

        BodyText { text: row.text; color: Theme.caption; Place.vertical: Place.Center }
    }
}
