import QtQuick
import QtQuick.Templates as T

// One of the tabs that share a parent; exactly one of them is checked.
T.TabButton {
    id: tab

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + 2 * padding
    padding: 9
    horizontalPadding: 11
    leftInset: 2
    rightInset: 2
    hoverEnabled: true
    opacity: enabled ? 1 : BaseTheme.disabledOpacity

    background: Field { color: tab.checked ? BaseTheme.accent : tab.hovered ? BaseTheme.hover : BaseTheme.field }
    contentItem: Lab {
        text: tab.text
        horizontalAlignment: Text.AlignHCenter
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
