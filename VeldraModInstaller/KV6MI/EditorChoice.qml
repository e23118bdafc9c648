import QtQuick
import UILibrary

EditorChoicePanel {
    id: choice

    Panel {
        z: -1
        opacity: 0

        Keyframes on opacity { when: choice.opening; duration: 300; frames: [[100, 1]] }
        Keyframes on opacity { when: choice.closing; duration: 300; frames: [[100, 0]] }

        PageShade {}
        InformButton { objectName: "buttonEditor2"; tag: "1"; Place.margin: [0, 160, 0, 0] }
        InformButton { objectName: "buttonEditorBack"; tag: "10"; Place.margin: [0, 230, 0, 0] }
    }
}
