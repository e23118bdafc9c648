import QtQuick
import UILibrary

// Swells from the top and bottom edges of what the pointer is over.
GradientFill {
    // The share of the height that stays black.
    property real core: 0.1

    stops: [[-0.1, Theme.ui_mainColor], [0.5 - core / 2, "black"], [0.5 + core / 2, "black"], [1.1, Theme.ui_mainColor]]
    opacity: 0

    Keyframes on opacity { duration: 2000; repeat: Keyframes.Alternate; frames: [[0, 0], [100, 1]] }
}
