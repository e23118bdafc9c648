pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// Lies over a text editor and opens its context menu. The editor forwards its keys to `keyTaker`.
MouseArea {
    id: area

    // A TextInput or a TextEdit.
    required property var editor
    readonly property Item keyTaker: menu.item ?? area
    readonly property bool editing: editor.activeFocus
    property point position

    function openAt(x: real, y: real) {
        position = mapToItem(null, x, y)
        menu.active = true
    }

    acceptedButtons: Qt.RightButton
    cursorShape: Qt.IBeamCursor
    onClicked: {
        editor.forceActiveFocus()
        openAt(mouseX, mouseY)
    }
    onEditingChanged: menu.active = false
    Keys.onMenuPressed: openAt(editor.cursorRectangle.x, editor.cursorRectangle.bottom)

    Layer {
        id: menu
        active: false

        TextMenu {
            parent: area.Window.contentItem
            editor: area.editor
            position: area.position
            onClosed: menu.active = false
        }
    }
}
