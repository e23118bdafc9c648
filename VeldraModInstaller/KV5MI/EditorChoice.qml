import QtQuick
import UILibrary

// The buttons come in from the top down, and go from the bottom up.
Panel {
    id: choice

    property string styleClass
    readonly property bool opening: styleClass === "buttonsEditorIn"
    readonly property bool closing: styleClass === "buttonsEditorOut"

    component Entry: InformButton {
        id: entry

        required property int position
        required property var panel

        opacity: 0
        Place.margin: [0, 260 + 70 * position, 0, 0]
        Place.horizontal: Place.Center

        Keyframes on opacity { when: entry.panel.opening; delay: 100 + 100 * entry.position; duration: 300; frames: [[100, 1]] }
        Keyframes on opacity { when: entry.panel.closing; delay: 300 - 100 * entry.position; duration: 300; frames: [[100, 0]] }
    }

    objectName: "selectEditorControls"
    Place.shown: false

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
    Entry { objectName: "buttonEditor1"; tag: "0"; position: 0; panel: choice }
    Entry { objectName: "buttonEditor2"; tag: "1"; position: 1; panel: choice }
    Entry { objectName: "buttonEditor3"; tag: "2"; position: 2; panel: choice }
    Entry { objectName: "buttonEditorBack"; tag: "10"; position: 3; panel: choice }
    DialogHeader { objectName: "langEntrySelEditor"; Place.margin: [0, 720, 0, 0]; Place.vertical: Place.Top }
}
