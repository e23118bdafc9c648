pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

ListRow {
    id: row

    // A smear of paint across the row.
    component Daub: GradientFill {
        stops: [[0, "#6d3c13"]]
        radius: 5
        mask: "Resources/Textures/bg_nomad_nrm_a.png"
    }

    component Sign: Picture {
        Place.at: ({ margin: [0, 5, 7, 0], height: 25, horizontal: Place.Right, vertical: Place.Top })
    }

    Place.width: 560
    Place.height: 40

    Rectangle { color: Theme.strip; radius: 5 }
    Layer { active: row.hovered; Daub {} }
    Layer {
        active: row.completed

        Panel {
            Daub {}
            Sign { source: "Resources/Textures/ico_completed.png" }
        }
    }
    Layer {
        active: row.disabled

        Panel {
            Daub { stops: [[0, Theme.ui_brush_red]]; radius: 0 }
            Sign { source: "Resources/Textures/ico_disabled.png" }
        }
    }
    Marquee {
        running: row.hovered
        Place.margin: [10, 0, 40, 0]

        RowText { text: row.text; style: Text.Raised; styleColor: Theme.strip; Place.vertical: Place.Center }
    }
}
