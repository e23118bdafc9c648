import QtQuick
import UILibrary

// The title in a faint frame, round which brighter lines chase each other.
Panel {
    property alias text: title.text

    component Edge: Rectangle {
        id: edge

        property bool upright
        // Pairs of cue and the stretch that is lit, as fractions of the edge from its left or top end.
        property var course
        property var lit: [0, 0]

        color: "#33ffffff"
        Place.width: upright ? 5 : -1
        Place.height: upright ? -1 : 5
        Place.margin: upright ? [0, 5, 0, 5] : [0]

        Keyframes on lit { duration: 1900; repeat: Keyframes.Loop; frames: edge.course }

        Rectangle {
            readonly property real share: edge.lit[1] - edge.lit[0]

            x: edge.upright ? 0 : edge.width * edge.lit[0]
            y: edge.upright ? edge.height * edge.lit[0] : 0
            width: edge.width * (edge.upright ? 1 : share)
            height: edge.height * (edge.upright ? share : 1)
            color: "#88ffffff"
        }
    }

    Edge {
        objectName: "line0"
        course: [[0, [0, 1]], [40, [0, 0]], [50, [1, 1]], [90, [0, 1]]]
        Place.vertical: Place.Top
    }
    Edge {
        objectName: "line1"
        upright: true
        course: [[0, [1, 1]], [40, [1, 1]], [50, [0, 1]], [90, [0, 1]], [100, [0, 0]]]
        Place.horizontal: Place.Right
    }
    Edge {
        objectName: "line2"
        course: [[0, [0, 0]], [40, [0, 1]], [50, [0, 1]], [90, [1, 1]]]
        Place.vertical: Place.Bottom
    }
    Edge {
        objectName: "line3"
        upright: true
        course: [[0, [0, 1]], [40, [0, 1]], [50, [1, 1]], [90, [0, 0]], [100, [0, 1]]]
        Place.horizontal: Place.Left
    }
    BodyText { id: title; font.pixelSize: 30; elide: Text.ElideRight; Place.margin: [30, 10, 30, 10] }
}
