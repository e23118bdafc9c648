import QtQuick
import QtQuick.Templates as T

T.ItemDelegate {
    id: item

    implicitWidth: implicitContentWidth + 2 * padding
    implicitHeight: implicitContentHeight + 2 * padding
    padding: 4
    leftPadding: 7
    topInset: 2
    bottomInset: 2
    leftInset: 2
    rightInset: 2
    hoverEnabled: true

    background: Rectangle {
        radius: 5
        color: item.hovered || item.highlighted ? BaseTheme.highlight : "transparent"
    }
    contentItem: Lab {
        text: item.text
        elide: Text.ElideRight
    }
}
