import QtQuick

ControlButton {
    color: "#ffa500"
}
