import QtQuick
import UILibrary

// A dark band across the window, over a breathing glow.
Overlay {
    id: dialog

    component Halo: GradientFill {
        radial: true
        stops: [[0.6, "#c7a754"], [1, "#00000000"]]
        opacity: 0.3
        Place.width: 550
        Place.height: 550

        Keyframes on opacity { duration: 3000; repeat: Keyframes.Alternate; frames: [[0, 0.3], [100, 0.7]] }
    }

    component Wing: GradientFill {
        stops: [[0, "black"], [1, "#00000000"]]
        Place.width: 155
        Place.height: 350
    }

    property bool lit

    objectName: "animGrid"

    Keyframes on lit { when: dialog.opening; duration: 100; frames: [[0, false], [100, true]] }

    Panel {
        objectName: "bg"
        background: "#bb000000"
        opacity: dialog.closing ? 0 : 1

        Panel {
            objectName: "resizeGrid"
            Place.width: 1310
            Place.height: 550

            Panel {
                Place.shown: dialog.lit

                Halo { objectName: "dialogBg1"; Place.margin: [-200, 0, 0, 0] }
                Halo { objectName: "dialogBg2" }
                Halo { objectName: "dialogBg3"; Place.margin: [200, 0, 0, 0] }
            }
            Rectangle { color: "#ee000000"; Place.width: 1000; Place.height: 350 }
            Wing { from: Qt.point(0, 0); to: Qt.point(1, 0); Place.horizontal: Place.Right }
            Wing { from: Qt.point(1, 0); to: Qt.point(0, 0); Place.horizontal: Place.Left }
        }

        DialogControls {
            Picture {
                objectName: "btnimage"
                source: "Resources/Textures/tx_inventory_line_1.png"
                Place.at: ({ margin: [0, 174, 284, 161], width: 435, horizontal: Place.Right })
            }
            LoadingPicture1 { objectName: "loadingPic1"; Place.margin: [389, 210, 389, 55]; Place.shown: false }
            LoadingPicture2 { objectName: "loadingPic2"; Place.margin: [389, 210, 389, 55]; Place.shown: false }
            LoadingPicture3 { objectName: "loadingPic3"; Place.margin: [389, 180, 389, 50]; Place.shown: false }
        }
    }
}
