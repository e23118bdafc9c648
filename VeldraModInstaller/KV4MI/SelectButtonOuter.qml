import QtQuick
import UILibrary

// An option: its name on the left, its value on the right. The arrows show under the pointer; there are no marks.
OptionRow {
    id: option
    background: Theme.strip
    Place.width: 935
    Place.height: 45

    Shimmer { active: option.hovered }
    BodyText {
        objectName: "packageOptionName" + option.index
        text: option.optionName
        elide: Text.ElideRight
        Place.at: ({ margin: [10, 0, 470, 0], vertical: Place.Center })
    }
    Panel {
        Place.margin: [470, 0, 0, 0]

        BodyText {
            objectName: "packageOptionSelected" + option.index
            text: option.valueText
            font.bold: true
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            Place.at: ({ margin: [36, 10, 36, 0], vertical: Place.Top })
        }
        SelectButtonArrow { row: option; opacity: option.hovered ? 1 : 0 }
        SelectButtonArrow { row: option; opacity: option.hovered ? 1 : 0; next: true }
    }
}
