import QtQuick
import UILibrary

// Pulses from the top edge of what the pointer is over.
GradientFill {
    stops: [[-0.2, Theme.ui_mainColor], [0.8, "black"]]
    opacity: 0

    Keyframes on opacity { duration: 2000; repeat: Keyframes.Alternate; frames: [[0, 0], [100, 0.7]] }
}
