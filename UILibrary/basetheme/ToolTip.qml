import QtQuick
import QtQuick.Templates as T
import UILibrary

// Shows the text of a button that has no caption, while the pointer rests on it.
T.ToolTip {
    id: tip

    required property Button owner

    parent: owner
    x: Math.round((owner.width - width) / 2)
    y: owner.height + 4
    implicitWidth: Math.ceil(implicitContentWidth) + 2 * padding
    implicitHeight: Math.ceil(implicitContentHeight) + 2 * padding
    margins: 4
    padding: 6
    delay: 100
    closePolicy: T.Popup.NoAutoClose
    visible: owner.hovered && !owner.pressed && text !== ""
    text: owner.text
    background: Field {}
    contentItem: TextBlock {
        objectName: "toolTipText"
        text: tip.text
        font.pixelSize: 16
    }
}
