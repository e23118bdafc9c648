import QtQuick
import UILibrary

// A tide clock, whose moon goes round.
Panel {
    Picture { source: "Resources/Loading/9C9F970F75E09202.png" }
    Picture {
        source: "Resources/Loading/D3BC9DA9BE28BEB3.png"

        Keyframes on rotation { duration: 3750; repeat: Keyframes.Loop; frames: [[0, 0], [100, 360]] }
    }
}
