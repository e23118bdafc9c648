pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// The dialog's dark box. It is laid tile by tile when the dialog opens. When it closes the box is gone at once, and
// its tiles flash one by one in another order.
Panel {
    id: box

    required property StagedOverlay overlay

    // Each tile is x, y, width, height and the time of its turn.
    readonly property var laid: [
        [0, 0, 50, 135, 20], [50, 0, 950, 135, 40], [1000, 0, 50, 135, 60], [1050, 0, 40, 270, 80],
        [50, 135, 1000, 135, 100], [0, 135, 50, 270, 120], [50, 270, 1000, 135, 140], [1050, 270, 40, 135, 160]
    ]
    readonly property var takenUp: [
        [1040, 0, 50, 135, 220], [990, 0, 50, 135, 240], [50, 0, 940, 135, 260], [0, 0, 50, 135, 280],
        [0, 135, 50, 135, 260], [50, 135, 50, 135, 280], [100, 135, 940, 135, 300], [1040, 135, 50, 135, 320],
        [1040, 270, 50, 135, 300], [990, 270, 50, 135, 320], [50, 270, 940, 135, 340], [0, 270, 50, 135, 360]
    ]
    // At most window sizes an edge falls between two pixels. With this, no renderer's rounding can open a seam between
    // the tiles of the whole box. The tiles of the closing show alone, so they keep their own size.
    readonly property real overlap: overlay.closing ? 0 : 4

    objectName: "dialogBox"
    Place.width: 1090
    Place.height: 405

    Picture {
        objectName: "AnimPicTop"
        source: "Resources/Textures/tx_msg_topline.png"
        opacity: box.overlay.fade(box.overlay.closing ? 220 : 40, 10)
        Place.at: ({ margin: [0, -8, 0, 0], width: 400, height: 20, horizontal: Place.Left, vertical: Place.Top })
    }
    Picture {
        objectName: "AnimPicBottom"
        source: "Resources/Textures/tx_msg_bottomline.png"
        opacity: box.overlay.fade(box.overlay.closing ? 340 : 180, 10)
        Place.at: ({ margin: [0, 0, 0, -21], width: 1050, height: 30, horizontal: Place.Right, vertical: Place.Bottom })
    }
    Repeater {
        model: box.overlay.closing ? box.takenUp : box.laid

        Rectangle {
            required property var modelData

            x: modelData[0]
            y: modelData[1]
            width: Math.min(modelData[2] + box.overlap, box.width - x)
            height: Math.min(modelData[3] + box.overlap, box.height - y)
            color: "#131313"
            opacity: box.overlay.fade(modelData[4], 10)
            Place.free: true
        }
    }
}
