import QtQuick
import UILibrary

// An option. Its arrows, and a square for each value, show under the pointer.
OptionRow {
    id: option

    component Caption: PlainText {
        color: Theme.caption
        font.pixelSize: 21
        elide: Text.ElideRight
    }

    background: Theme.strip
    Place.width: 935
    Place.height: 60

    Highlight { active: option.hovered; bandWidth: 1900 }
    Caption {
        objectName: "packageOptionName" + option.index
        text: option.optionName
        Place.at: ({ margin: [10, 0, 470, 0], vertical: Place.Center })
    }
    Caption {
        objectName: "packageOptionSelected" + option.index
        text: option.valueText
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        Place.at: ({ margin: [506, 16, 36, 0], vertical: Place.Top })
    }
    Panel {
        opacity: option.hovered ? 1 : 0
        Place.margin: [470, 0, 0, 0]

        OptionMarks {
            row: option
            markSize: Qt.size(10, 10)
            color: "#808080"
            selectedColor: "white"
            Place.at: ({ margin: [0, 0, 0, 7], horizontal: Place.Center, vertical: Place.Bottom })
        }
        SelectButtonArrow { row: option }
        SelectButtonArrow { row: option; next: true }
    }
}
