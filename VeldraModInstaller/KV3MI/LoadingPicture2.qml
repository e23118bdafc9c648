import QtQuick
import UILibrary

// A butterfly that shrinks to a spot and grows back, over a dim copy of itself.
Panel {
    Picture { id: dim; source: "Resources/Loading/tx_savingbutter.png"; opacity: 0.3 }
    Picture {
        objectName: "mask"
        source: dim.source
        mask: "Resources/Loading/tx_savingbutter_m4.png"

        Keyframes on mask {
            readonly property var sizes: [[0, 3], [2.5, 2], [7.5, 1], [12.5, 0], [22.5, 1], [30, 2], [37.5, 3], [42.5, 4]]

            duration: 700
            repeat: Keyframes.Loop
            frames: sizes.map(size => [size[0], `Resources/Loading/tx_savingbutter_m${size[1]}.png`])
        }
    }
}
