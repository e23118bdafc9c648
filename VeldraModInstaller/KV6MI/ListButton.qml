pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

ListRow {
    id: row
    Place.width: 570
    Place.height: 60

    Frame {
        lit: row.hovered

        Layer {
            active: row.completed || row.disabled

            Panel {
                Box {
                    color: row.completed ? "#33ffaa00" : "#33ff0000"
                    border.color: row.completed ? Theme.ui_mainColor : Theme.ui_red
                }
                Picture {
                    source: `Resources/Textures/ico_${row.completed ? "completed" : "disabled"}.png`
                    Place.at: ({ margin: [0, 11, 7, 0], height: 25, horizontal: Place.Right, vertical: Place.Top })
                }
            }
        }
        Marquee {
            running: row.hovered
            Place.margin: [10, 0, 40, 0]

            BodyText { text: row.text; Place.vertical: Place.Center }
        }
    }
}
