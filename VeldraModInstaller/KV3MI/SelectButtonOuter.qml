pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// An option: its name on the left, its value on the right. The arrows show under the pointer; there are no marks.
OptionRow {
    id: option

    readonly property color ink: hovered ? Theme.bandCaption : Theme.rowCaption

    Place.width: 935
    Place.height: 40

    Layer {
        active: option.hovered

        Band { objectName: "btnbg" }
    }
    BodyText {
        id: name
        objectName: "packageOptionName" + option.index
        text: option.optionName
        color: option.ink
        font.pixelSize: 21
        elide: Text.ElideRight
        Place.at: ({ margin: [10, 0, 470, 0], vertical: Place.Center })
    }
    Panel {
        Place.margin: [470, 0, 0, 0]

        BodyText {
            objectName: "packageOptionSelected" + option.index
            text: option.valueText
            color: option.ink
            font: name.font
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            Place.at: ({ margin: [36, 6, 36, 0], vertical: Place.Top })
        }
        SelectButtonArrow { row: option; opacity: option.hovered ? 1 : 0 }
        SelectButtonArrow { row: option; opacity: option.hovered ? 1 : 0; next: true }
    }
}
