import QtQuick
import UILibrary

// A Box, with a second line around it while `lit`.
Panel {
    id: frame

    default property alias content: inside.data
    property bool lit
    property real lineWidth: 3
    property alias color: box.color

    Rectangle {
        objectName: "btnborder"
        color: "transparent"
        border.color: Theme.ui_textColor
        border.width: frame.lineWidth
        Place.shown: frame.lit
    }
    Panel {
        id: inside
        Place.margin: [frame.lineWidth + 2]

        Box { id: box }
    }
}
