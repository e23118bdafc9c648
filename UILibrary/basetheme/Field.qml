import QtQuick

// The dark, outlined backing of most controls.
Rectangle {
    color: BaseTheme.field
    radius: 5
    border.color: BaseTheme.accent

    Behavior on color { ColorAnimation { duration: 100 } }
}
