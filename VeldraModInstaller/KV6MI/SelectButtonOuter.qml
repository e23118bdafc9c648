import QtQuick
import UILibrary

// An option. Chevrons and a square for each value appear under the pointer.
OptionRow {
    id: option
    Place.width: 935
    Place.height: 60

    Frame {
        lit: option.hovered

        BodyText {
            objectName: "packageOptionName" + option.index
            text: option.optionName
            elide: Text.ElideRight
            Place.at: ({ margin: [10, 0, 460, 0], vertical: Place.Center })
        }
        BodyText {
            objectName: "packageOptionSelected" + option.index
            text: option.valueText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            Place.at: ({ margin: [495, 8, 35, 0], vertical: Place.Top })
        }
        Panel {
            opacity: option.hovered ? 1 : 0
            Place.margin: [470, 0, 10, 0]

            OptionMarks {
                row: option
                markSize: Qt.size(10, 10)
                spacing: 6
                color: "#555555"
                selectedColor: Theme.ui_headerColor
                Place.at: ({ margin: [0, 0, 0, 7], horizontal: Place.Center, vertical: Place.Bottom })
            }
            SelectButtonArrow { row: option }
            SelectButtonArrow { row: option; next: true }
        }
    }
}
