import QtQuick

// The translucent ground of rows, buttons and text boxes.
Rectangle {
    color: Theme.ui_bg
    border.color: Theme.ui_border
    border.width: 2
}
