import QtQuick

NavButton {
    background: "transparent"
    keyColor: "#d4c8a8"
    textColor: hovered ? Theme.ui_mainColor : keyColor
}
