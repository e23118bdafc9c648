pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// The marks of an option's values, the chosen one in a colour of its own.
Row {
    id: marks

    required property OptionRow row
    property color color
    property color selectedColor
    property size markSize: Qt.size(25, 2)

    objectName: "packageOptionPanel" + row.index
    spacing: 10

    Repeater {
        model: marks.row.markerCount

        Rectangle {
            required property int index

            width: marks.markSize.width
            height: marks.markSize.height
            color: index === marks.row.selectedIndex ? marks.selectedColor : marks.color
        }
    }
}
