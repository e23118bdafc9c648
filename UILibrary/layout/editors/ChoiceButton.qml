import QtQuick
import UILibrary

// One of a column of buttons that fade in from the top down.
InformButton {
    id: button

    required property EditorChoicePanel panel
    required property int position
    property int leavesAfter
    property int leavesIn: 300

    opacity: 0
    Place.margin: [0, 260 + 70 * position, 0, 0]
    Place.horizontal: Place.Center

    Keyframes on opacity { when: button.panel.opening; delay: 100 + 100 * button.position; duration: 300; frames: [[100, 1]] }
    Keyframes on opacity { when: button.panel.closing; delay: button.leavesAfter; duration: button.leavesIn; frames: [[100, 0]] }
}
