import QtQuick
import UILibrary

// The buttons come in from the top down, and go from the bottom up.
EditorChoicePanel {
    id: choice

    SceneShade {
        depth: "#b8000000"
        opacity: 0

        Keyframes on opacity { when: choice.opening; duration: 300; frames: [[100, 1]] }
        Keyframes on opacity { when: choice.closing; duration: 500; frames: [[0, 1], [100, 0]] }
    }
    Picture {
        objectName: "topImageEditor"
        source: "Resources/Textures/tx_mainmenu_header_1.png"
        Place.margin: [0, 80, 0, 0]
        Place.height: 141
        Place.vertical: Place.Top

        Keyframes on Place.margin { when: choice.opening; duration: 600; frames: [[100, [0, 100, 0, 0]]] }
        Keyframes on Place.margin { when: choice.closing; duration: 600; frames: [[100, [0, 80, 0, 0]]] }
        Keyframes on opacity { when: choice.opening; duration: 600; frames: [[100, 1]] }
        Keyframes on opacity { when: choice.closing; duration: 600; frames: [[100, 0]] }
    }
    ChoiceButton { objectName: "buttonEditor1"; tag: "0"; position: 0; panel: choice; leavesAfter: 300 }
    ChoiceButton { objectName: "buttonEditor2"; tag: "1"; position: 1; panel: choice; leavesAfter: 200 }
    ChoiceButton { objectName: "buttonEditor3"; tag: "2"; position: 2; panel: choice; leavesAfter: 100 }
    ChoiceButton { objectName: "buttonEditorBack"; tag: "10"; position: 3; panel: choice; leavesAfter: 0 }
}
