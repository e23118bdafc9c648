import QtQuick
import UILibrary

// A half circle that turns while it can be seen.
ProgressArc {
    Place.width: 2 * radius + thickness
    Place.height: 2 * radius + thickness
    Place.vertical: Place.Top
    Place.shown: false
    percent: 50
    color: BaseTheme.accent

    Keyframes on turn { duration: 1000; repeat: Keyframes.Loop; frames: [[0, 0], [100, 360]] }
}
