import QtQuick
import UILibrary

ListRow {
    id: row
    background: Theme.strip
    Place.width: 560
    Place.height: 60

    Highlight { active: row.hovered; bandWidth: 1120 }
    RowState { active: row.completed; color: Theme.ui_mainColor; icon: "Resources/Textures/ico_completed.png" }
    RowState { active: row.disabled; color: Theme.ui_red; icon: "Resources/Textures/ico_disabled.png" }
    Marquee {
        running: row.hovered
        Place.margin: [10, 0, 40, 0]

        BodyText { text: row.text; font.weight: Font.Medium; Place.vertical: Place.Center }
    }
}
