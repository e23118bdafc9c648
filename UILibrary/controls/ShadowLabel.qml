import QtQuick
import UILibrary

// A label over a hard shadow, which wraps and shrinks as the label does.
Label {
    id: label

    property point shadow: Qt.point(2, 2)
    property color shadowColor: "black"

    Label {
        x: label.shadow.x
        y: label.shadow.y
        z: -1
        width: label.width
        height: label.height
        text: label.text
        color: label.shadowColor
        font: label.font
        fontSizeMode: label.fontSizeMode
        minimumPixelSize: label.minimumPixelSize
        elide: label.elide
        wrapMode: label.wrapMode
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        Accessible.ignored: true
    }
}
