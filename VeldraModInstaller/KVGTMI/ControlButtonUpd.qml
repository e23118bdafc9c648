import QtQuick

ControlButton {
    background: "#ffa500"
    captionColor: "white"
}
