pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// What a row or a square button shows under the pointer: a fill that cycles through pink and purple in a swinging frame.
// A press flashes both blue.
Layer {
    id: shimmer

    property bool pressed

    Panel {
        Wash {
            id: fill

            readonly property string pink: "#aaff4cb4"
            readonly property string purple: "#aa9537ca"
            readonly property var plain: Theme.twoStops(purple, purple)
            readonly property var magenta: Theme.twoStops("#aaad20c1", "#aaad20c1")
            readonly property var blue: Theme.twoStops("#0081ff", "#0081ff")

            objectName: "btngradient"

            Keyframes on stops {
                when: !shimmer.pressed
                duration: 8000
                repeat: Keyframes.Loop
                frames: [
                    [0, Theme.twoStops(fill.pink, fill.purple)], [12.5, fill.plain], [25, fill.magenta], [37.5, fill.plain],
                    [50, fill.magenta], [62.5, fill.plain], [75, Theme.twoStops(fill.purple, fill.pink)], [87.5, fill.plain],
                    [100, Theme.twoStops(fill.pink, fill.purple)]
                ]
            }
            Keyframes on stops { when: shimmer.pressed; duration: 500; frames: [[0, fill.blue], [40, fill.blue], [100, fill.plain]] }
        }
        Frame {
            id: frame

            readonly property var blue: Theme.twoStops("#5aadff", "#2995ff")

            objectName: "btnborder"

            Keyframes on stops {
                when: !shimmer.pressed
                duration: 3000
                repeat: Keyframes.Alternate
                frames: [[0, Theme.frameStops], [100, Theme.twoStops("#d876ff", "#6d44a5")]]
            }
            Keyframes on stops {
                when: shimmer.pressed
                duration: 500
                frames: [[0, frame.blue], [40, frame.blue], [100, Theme.frameStops]]
            }
        }
    }
}
