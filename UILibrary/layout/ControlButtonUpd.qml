import QtQuick

ControlButton {
    background: "#ffa500"
}
