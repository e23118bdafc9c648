import QtQuick

ControlButton {
    plate: ""
    background: "#ffa500"
    captionSize: 40
}
