import QtQuick
import UILibrary

// The dialog stands on the bare scene. Its controls come in once the main screen has gone, and its texts after them.
Overlay {
    id: dialog

    readonly property var loaderPlace: ({ margin: [590, 500, 0, 0], width: 120, height: 120, horizontal: Place.Left, vertical: Place.Top })

    objectName: "animGrid"

    Panel {
        objectName: "fadeGrid"
        background: "#03000000"
        opacity: 0

        Keyframes on opacity { when: dialog.opening; delay: 100; duration: 100; frames: [[100, 1]] }

        GradientFill { radial: true; stops: [[0.6, "#00000000"], [1, "black"]] }
        // The buttons stand before the fire, in which their ochre would be lost.
        GradientFill { radial: true; stops: [[0.3, "#a6000000"], [1, "#00000000"]]; Place.margin: [100, 150, 100, 0] }

        DialogControls {
            ringColor: Theme.flame
            answerStack: Panel.Horizontal
            textOpacity: rule.opacity

            Picture {
                id: rule
                source: "Resources/Textures/tx_bottomline.png"
                opacity: 0
                Place.at: ({ margin: [0, 270, 0, 0], height: 25, horizontal: Place.Center, vertical: Place.Top })

                Keyframes on opacity { when: dialog.opening; delay: 200; duration: 200; frames: [[100, 1]] }
            }
            LoadingPicture1 { objectName: "loadingPic1"; Place.at: dialog.loaderPlace; Place.shown: false }
            LoadingPicture2 { objectName: "loadingPic2"; Place.at: dialog.loaderPlace; Place.shown: false }
        }
    }
}
