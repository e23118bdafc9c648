import QtQuick
import UILibrary

// A layer that keeps every button and the wheel from what lies behind it.
Control {
    property string styleClass
    readonly property bool opening: styleClass === "FadeInAnim"
    readonly property bool closing: styleClass === "FadeOutAnim"

    Place.shown: false

    MouseArea {
        acceptedButtons: Qt.AllButtons & ~Qt.LeftButton
        onWheel: wheel => wheel.accepted = true
    }
}
