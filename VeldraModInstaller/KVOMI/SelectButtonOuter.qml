import QtQuick
import UILibrary

// An option: its name on the left, its value on the right. The arrows show under the pointer; the values have no marks.
OptionRow {
    id: option

    component Arrow: OptionArrow {
        id: arrow
        opacity: row.hovered ? 1 : 0
        Place.width: 36

        Picture {
            source: "Resources/Textures/arrow.png"
            rotation: arrow.next ? 0 : 180
            Place.at: ({ margin: [7, 0, 0, 0], height: 35, horizontal: Place.Left })
        }
    }

    background: Theme.strip
    Place.width: 935
    Place.height: 40

    RowText {
        objectName: "packageOptionName" + option.index
        text: option.optionName
        color: option.hovered ? "#c1833a" : Theme.ui_textColor
        elide: Text.ElideRight
        Place.at: ({ margin: [10, 0, 470, 0], vertical: Place.Center })
    }
    RowText {
        objectName: "packageOptionSelected" + option.index
        text: option.valueText
        color: option.hovered ? Theme.flame : "white"
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        Place.at: ({ margin: [506, 5, 36, 0], vertical: Place.Top })
    }
    Arrow { row: option; Place.margin: [470, 0, 0, 0] }
    Arrow { row: option; next: true }
}
