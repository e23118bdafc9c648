import QtQuick
import UILibrary

// A line of editable text with its placeholder and context menu, without a look. A look's layers lie behind the text.
Control {
    id: box

    property alias text: input.text
    // The placeholder.
    property string tag
    // For the font, colour, padding and alignment, which the placeholder follows.
    readonly property alias input: input
    property color placeholderColor: "#6e6e6e"
    property real placeholderIndent: input.leftPadding
    readonly property bool hasText: input.length > 0 || input.preeditText !== ""

    cursorShape: Qt.IBeamCursor

    TextInput {
        id: input
        z: 1
        focus: true
        clip: true
        color: "white"
        selectByMouse: true
        selectionColor: "#9c5a19"
        selectedTextColor: "white"
        verticalAlignment: TextInput.AlignVCenter
        Accessible.name: box.tag
        Keys.forwardTo: [menu.keyTaker]

        Label {
            objectName: "placeholder"
            anchors.fill: parent
            visible: !box.hasText
            text: box.tag
            font: input.font
            color: box.placeholderColor
            elide: Text.ElideRight
            leftPadding: box.placeholderIndent
            topPadding: input.topPadding
            bottomPadding: input.bottomPadding
            verticalAlignment: Text.AlignVCenter
        }
    }

    TextMenuArea {
        id: menu
        z: 1
        editor: input
    }
}
