import QtQuick
import UILibrary

// A category's name on a strip of tape.
ListRow {
    id: row
    Place.width: 560
    Place.height: 50

    Panel {
        Place.at: ({ margin: [0, 0, 40, 0], width: Math.min(520, Math.ceil(title.implicitWidth)), horizontal: Place.Left })

        Picture {
            source: "Resources/Textures/tx_subheaderbg_dlc.png"
            stretch: Picture.Fill
            tint: "#feb03c"
            Place.height: 33
        }
        TitleText {
            id: title
            text: TextForms.spaceText(row.text)
            color: "black"
            font.pixelSize: 22
            leftPadding: 10
            rightPadding: 10
            elide: Text.ElideRight
            Place.vertical: Place.Center
        }
    }
    Picture {
        source: "Resources/Textures/tx_arrow_01.png"
        rotation: row.collapsed ? 0 : 270
        Place.at: ({ margin: [0, 0, 10, 0], width: 18, height: 18, horizontal: Place.Right })
    }
}
