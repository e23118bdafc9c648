import QtQuick
import UILibrary

// A turning pinwheel that folds into a star and opens again.
Panel {
    FlipBook {
        readonly property string pattern: "Resources/Loading/loadingicon_##.png"

        source: "Resources/Loading/loadingicon_01.png"
        duration: 1800
        pages: [...sequence(pattern, range(1, 9), 0, 40), ...sequence(pattern, range(10, 23), 800, 40)]
        Place.height: 90

        Keyframes on rotation { duration: 6000; repeat: Keyframes.Loop; frames: [[0, 0], [100, 360]] }
    }
}
