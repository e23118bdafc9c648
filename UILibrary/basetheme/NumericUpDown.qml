import QtQuick
import QtQuick.Templates as T
import UILibrary

// A number with two spin buttons over its right end.
T.SpinBox {
    id: box

    component SpinButton: Rectangle {
        id: button

        required property bool hovered
        required property string glyph

        y: Math.round((parent.height - height) / 2)
        width: 30
        height: 30
        radius: 5
        color: hovered && enabled ? BaseTheme.accent : "transparent"
        opacity: enabled ? 1 : BaseTheme.disabledOpacity

        Glyph {
            anchors.fill: parent
            anchors.margins: 9
            name: button.glyph
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    Place.vertical: Place.Top
    implicitWidth: 140
    implicitHeight: 32
    leftPadding: 8
    rightPadding: 62
    editable: true
    hoverEnabled: true
    validator: IntValidator { bottom: box.from; top: box.to }

    background: Field {}
    contentItem: TextInput {
        text: box.displayText
        validator: box.validator
        clip: true
        font.family: BaseTheme.mainFont
        font.pixelSize: 16
        color: "white"
        selectByMouse: true
        selectionColor: BaseTheme.selection
        verticalAlignment: TextInput.AlignVCenter
    }
    up.indicator: SpinButton { objectName: "increaseButton"; x: box.width - 61; hovered: box.up.hovered; glyph: "up" }
    down.indicator: SpinButton { objectName: "decreaseButton"; x: box.width - 31; hovered: box.down.hovered; glyph: "down" }
}
