import QtQuick
import UILibrary

// A half circle about the top-left corner of its box, which turns about that corner while it can be seen.
Panel {
    property alias radius: arc.radius
    property alias thickness: arc.thickness

    Place.horizontal: Place.Left
    Place.vertical: Place.Top
    Place.shown: false

    ProgressArc {
        id: arc

        x: -width / 2
        y: -height / 2
        width: 2 * radius + thickness
        height: width
        percent: 50
        color: BaseTheme.accent
        Place.free: true

        // The arc runs from the top; at rest the half circle lies below its centre.
        Keyframes on turn { duration: 1000; repeat: Keyframes.Loop; frames: [[0, 90], [100, 450]] }
    }
}
