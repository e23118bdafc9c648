import QtQuick
import UILibrary

// A black band between two rows of hand-drawn marks, before a pink glow. It opens from half its height.
Overlay {
    id: dialog

    component Dawn: GradientFill {
        radial: true
        stops: [[0.6, "#d06ba9"], [1, "#00000000"]]
        Place.width: 550
        Place.height: 550
    }

    objectName: "animGrid"

    Panel {
        objectName: "bg"
        background: Theme.dimming
        opacity: dialog.closing ? 0 : 1

        Panel {
            objectName: "resizeGrid"
            Place.width: 1310
            Place.height: 550
            transform: Scale {
                origin.y: 275
                yScale: 0.5

                Keyframes on yScale { when: dialog.opening; duration: 110; frames: [[0, 0.5], [100, 1]] }
                Keyframes on yScale { when: dialog.closing; duration: 100; frames: [[100, 0.5]] }
            }

            Dawn { Place.margin: [-200, 0, 0, 0] }
            Dawn {}
            Dawn { Place.margin: [200, 0, 0, 0] }
            Picture {
                source: "Resources/Textures/246EB11DDF92D2FB.png"
                Place.at: ({ margin: [0, 15, 0, 0], height: 110, vertical: Place.Top })
            }
            Picture {
                source: "Resources/Textures/3346148D873E7439.png"
                Place.at: ({ margin: [0, 415, 0, 0], height: 130, vertical: Place.Top })
            }
            // Solid over the middle 1000 units, and fading over the 155 on either side.
            GradientFill {
                from: Qt.point(0, 0)
                to: Qt.point(1, 0)
                stops: [[0, "#00000000"], [155 / 1310, "black"], [1155 / 1310, "black"], [1, "#00000000"]]
                Place.height: 350
            }
            // The dialog's panel, drawn by the band above, has a soft rim that stands three units beyond it.
            Panel {
                Place.width: 1000
                Place.height: 350

                Panel {
                    objectName: "dialogRim"
                    Place.margin: [100, -3, 100, -3]

                    // The blur spreads beyond the line, and nothing is painted outside the item.
                    GradientFill { stops: [[0, "black"]]; outline: 5; radius: 50; blur: 5; Place.margin: [-5] }
                }
            }
        }

        DialogControls {
            objectName: "fadeGrid"
            ringColor: Theme.ui_mainColor
            opacity: 0

            Keyframes on opacity { when: dialog.opening; duration: 100; frames: [[0, 0], [100, 1]] }
            Keyframes on opacity { when: dialog.closing; duration: 100; frames: [[100, 0]] }

            LoadingPicture1 { objectName: "loadingPic1"; Place.margin: [389, 220, 389, 45]; Place.shown: false }
        }
    }
}
