pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// The text box for several lines. A read-only one shows its text alone.
Control {
    id: box

    property alias text: editor.text
    property alias readOnly: editor.readOnly

    Field {
        objectName: "outerRectangle"
        opacity: box.readOnly ? 0 : 1
    }
    ScrollViewer {
        id: viewer
        Place.margin: [box.readOnly ? 0 : 5]
        contentWidth: editor.implicitWidth
        contentHeight: editor.implicitHeight

        TextEdit {
            id: editor
            width: Math.max(implicitWidth, viewer.viewport.width)
            height: Math.max(implicitHeight, viewer.viewport.height)
            focus: true
            textFormat: TextEdit.PlainText
            font.family: BaseTheme.mainFont
            font.pixelSize: 16
            color: "white"
            selectByMouse: true
            selectionColor: BaseTheme.selection
            selectedTextColor: "white"
            cursorDelegate: Caret { visible: editor.cursorVisible }
            Keys.forwardTo: [menu.keyTaker]
            onCursorRectangleChanged: if (activeFocus) viewer.reveal(cursorRectangle)

            TextMenuArea {
                id: menu
                anchors.fill: parent
                editor: editor
            }
        }
    }
}
