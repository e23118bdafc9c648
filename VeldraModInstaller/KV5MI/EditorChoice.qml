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

    // The grey captions need a shade behind them, whichever background shows.
    GradientFill {
        radial: true
        stops: [[0.3, "#c0000000"], [1, "#00000000"]]
        Place.at: ({ margin: [0, 80, 0, 140], width: 1100 })
    }
    // The grey captions would be lost in a bright sky.
    GradientFill {
        radial: true
        opacity: 0
        stops: [[0, "#f0000000"], [0.4, "#dc000000"], [0.7, "#70000000"], [0.9, "#14000000"], [1, "#00000000"]]
        Place.at: ({ margin: [0, 80, 0, 0], width: 1100, height: 640, vertical: Place.Top })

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
