import QtQuick
import QtQuick.Templates as T

T.Button {
    id: button

    implicitWidth: implicitContentWidth + 2 * padding
    implicitHeight: implicitContentHeight + 2 * padding
    padding: 5
    checkable: true
    hoverEnabled: true
    opacity: enabled ? 1 : BaseTheme.disabledOpacity

    background: Rectangle {
        color: button.checked || button.down ? "transparent" : "#505050"
        border.color: button.checked || button.hovered ? "#808080" : "#505050"
    }
    contentItem: TextBlock {
        text: button.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
