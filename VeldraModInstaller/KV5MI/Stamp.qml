import QtQuick
import UILibrary

// An ink stamp that fades in and out while it can be seen.
Picture {
    id: stamp

    property int number
    property int delay
    property int duration: 3000

    source: number > 0 ? `Resources/Textures/tx_intstamp_small_0${number}.png` : ""
    opacity: 0

    Keyframes on opacity { delay: stamp.delay; duration: stamp.duration; repeat: Keyframes.Alternate; frames: [[0, 0], [100, 0.7]] }
}
