import QtQuick
import UILibrary

// The page of a tab. With `slides` it comes in from the right whenever it is shown.
Panel {
    id: page

    property bool slides
    property real arrived: 1

    opacity: arrived
    transform: Translate { x: 100 * (1 - page.arrived) }

    Keyframes on arrived { when: page.slides; duration: 500; easing: Easing.OutCubic; frames: [[0, 0], [100, 1]] }
}
