pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// The context menu of a text box, in one look for every window. It covers the window, so that a press elsewhere closes
// it, and leaves the focus with the box, which forwards its keys.
Item {
    id: menu

    // A TextInput or a TextEdit.
    required property var editor
    property point position
    property int current: -1
    readonly property var commands: [
        { name: "Cut", keys: "Ctrl+X", possible: editor.selectedText !== "" && !editor.readOnly, run: () => editor.cut() },
        { name: "Copy", keys: "Ctrl+C", possible: editor.selectedText !== "", run: () => editor.copy() },
        { name: "Paste", keys: "Ctrl+V", possible: editor.canPaste, run: () => editor.paste() }
    ]

    signal closed

    function choose(index: int) {
        if (index < 0 || !commands[index].possible)
            return
        commands[index].run()
        closed()
    }

    objectName: "contextMenu"
    z: 1
    Keys.onDownPressed: current = (current + 1) % commands.length
    Keys.onUpPressed: current = (current > 0 ? current : commands.length) - 1
    Keys.onReturnPressed: choose(current)
    Keys.onEnterPressed: choose(current)
    Keys.onEscapePressed: closed()

    MouseArea {
        width: menu.Window.width
        height: menu.Window.height
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onPressed: menu.closed()
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        x: Math.min(menu.position.x, menu.Window.width - width)
        y: Math.min(menu.position.y, menu.Window.height - height)
        width: items.width
        height: items.height
        radius: 5
        color: "#1b1b1b"
        border.color: "#f28c28"

        Column {
            id: items
            padding: 3

            Repeater {
                model: menu.commands.length

                Rectangle {
                    id: item

                    required property int index
                    readonly property var command: menu.commands[index]

                    objectName: "menu" + command.name
                    width: 170
                    height: 30
                    radius: 5
                    color: menu.current === index && command.possible ? "#9c5a19" : "transparent"
                    opacity: command.possible ? 1 : 0.5

                    Label {
                        id: caption
                        x: 30
                        anchors.verticalCenter: parent.verticalCenter
                        text: item.command.name
                        font.family: "Nunito"
                        font.pixelSize: 14
                    }
                    Label {
                        x: item.width - width - 25
                        y: caption.y
                        text: item.command.keys
                        font: caption.font
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: menu.current = item.index
                        onExited: if (menu.current === item.index) menu.current = -1
                        onClicked: menu.choose(item.index)
                    }
                }
            }
        }
    }
}
