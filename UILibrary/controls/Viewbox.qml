import QtQuick
import UILibrary

// Scales a design surface uniformly into whatever size it is given, with black bands where the shapes differ.
Rectangle {
    id: box

    default property alias content: surface.data

    implicitWidth: 1600
    implicitHeight: 900
    color: "black"

    Surface {
        id: surface
        width: box.implicitWidth
        height: box.implicitHeight
        x: Math.round((box.width - width * scale) / 2)
        y: Math.round((box.height - height * scale) / 2)
        scale: Math.min(box.width / width, box.height / height)
        transformOrigin: Item.TopLeft
        clip: true
    }
}
