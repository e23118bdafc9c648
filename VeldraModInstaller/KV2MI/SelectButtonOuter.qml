pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// An option: its name on the left, its value on the right, between arrows that show under the pointer.
OptionRow {
    id: option

    component Arrow: OptionArrow {
        id: arrow
        Place.width: 50
        Place.height: 40
        Place.vertical: Place.Top

        Picture {
            source: Theme.arrow
            rotation: arrow.next ? 180 : 0
            Place.at: ({ margin: [arrow.next ? 0 : -10, 0, 0, 0], width: 50, height: 50, horizontal: Place.Left })
        }
    }

    component Caption: Typed {
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 15
        verticalAlignment: Text.AlignVCenter
    }

    clip: hovered
    Place.width: 620
    Place.height: 45

    Layer {
        active: option.hovered

        MarkerStroke {
            objectName: "btnbg"
            Place.at: ({ margin: [-10, 0, 0, 0], width: 630, height: 90, horizontal: Place.Left })
        }
    }
    Caption { objectName: "packageOptionName" + option.index; text: option.optionName; Place.margin: [10, 0, 300, 5] }
    Caption {
        objectName: "packageOptionSelected" + option.index
        text: option.valueText
        horizontalAlignment: Text.AlignHCenter
        Place.margin: [348, 0, 38, 5]
    }
    Panel {
        opacity: option.hovered ? 1 : 0
        Place.margin: [320, 0, 0, 0]

        Arrow { row: option }
        Arrow { row: option; next: true }
    }
}
