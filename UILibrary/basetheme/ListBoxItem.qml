import QtQuick
import QtQuick.Templates as T

// A list's row; `highlighted` marks the selected one.
T.ItemDelegate {
    id: item

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + 2 * padding
    padding: 2
    horizontalPadding: 3
    hoverEnabled: true

    background: Rectangle {
        radius: 5
        color: item.highlighted ? BaseTheme.accent : "transparent"
        border.color: BaseTheme.accent
        border.width: item.hovered ? 1 : 0
    }
    contentItem: ListTB { text: item.text }
}
