pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// An option: its name on the left, its value on the right. The arrows and marks show under the pointer.
OptionRow {
    id: option
    background: Theme.strip
    Place.width: 935
    Place.height: 40

    Layer {
        active: option.hovered

        Panel {
            Glow {}
            Sheen { bandWidth: 1900 }
            Outline {}
            CornerStamps {}
            Stamp {
                number: 1; duration: 5000; delay: 1400; rotation: 180
                Place.at: ({ margin: [0, 0, 380, 0], height: 30, horizontal: Place.Right, vertical: Place.Bottom })
            }
            Stamp {
                number: 1; duration: 2000; delay: 1000
                Place.at: ({ margin: [0, 0, 520, 0], height: 30, horizontal: Place.Right, vertical: Place.Top })
            }
            Stamp {
                number: 2; duration: 4000; delay: 1100
                Place.at: ({ margin: [0, 0, 580, 0], height: 24, horizontal: Place.Right, vertical: Place.Bottom })
            }
        }
    }
    BodyText {
        objectName: "packageOptionName" + option.index
        text: option.optionName
        color: Theme.caption
        font.pixelSize: 19
        elide: Text.ElideRight
        Place.at: ({ margin: [10, 0, 470, 0], vertical: Place.Center })
    }
    BodyText {
        objectName: "packageOptionSelected" + option.index
        text: option.valueText
        color: Theme.caption
        font.pixelSize: 19
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        Place.at: ({ margin: [506, 6, 36, 0], vertical: Place.Top })
    }
    Panel {
        opacity: option.hovered ? 1 : 0
        Place.margin: [470, 0, 0, 0]

        SelectButtonArrow { row: option }
        OptionMarks {
            row: option
            color: Theme.caption
            selectedColor: Theme.ui_mainColor
            Place.at: ({ margin: [0, 0, 0, 7], horizontal: Place.Center, vertical: Place.Bottom })
        }
        SelectButtonArrow { row: option; next: true }
    }
}
