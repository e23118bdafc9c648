import QtQuick

Rectangle {
    color: "transparent"
    border.color: Theme.ui_mainColor
    border.width: Theme.outlineWidth
}
