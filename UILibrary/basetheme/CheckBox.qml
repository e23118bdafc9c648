import QtQuick
import QtQuick.Templates as T

T.CheckBox {
    id: box

    implicitWidth: 30 + (text ? spacing + implicitContentWidth : 0)
    implicitHeight: 30
    spacing: 8
    leftPadding: 30 + spacing
    hoverEnabled: true

    indicator: Field {
        objectName: "border"
        width: 30
        height: 30
        y: (box.height - height) / 2
        radius: 0
        color: box.down ? BaseTheme.accent : box.hovered ? BaseTheme.hover : BaseTheme.field
        opacity: box.enabled ? 1 : BaseTheme.disabledOpacity

        Glyph {
            objectName: "checkMark"
            anchors.fill: parent
            anchors.margins: 7
            visible: box.checked
            name: "check"
            tint: BaseTheme.accent
        }
    }
    contentItem: Lab {
        // The button has taken the ampersand's letter as its access key.
        text: box.text.replace(/&(.)/g, "$1")
        verticalAlignment: Text.AlignVCenter
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
