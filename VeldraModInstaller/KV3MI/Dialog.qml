pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// A banner that is painted in four frames over a glow, and taken down in reverse. A butterfly divides title and text.
Overlay {
    id: overlay

    // The banner's frame, 0 to 3; between two whole numbers both show, and at -1 none does.
    property real stage
    property real glow

    component Glow: GradientFill {
        radial: true
        stops: [[0.5, "#3989a2"], [1, "#00000000"]]
        opacity: overlay.glow
        Place.width: 800
        Place.height: 900
    }

    component Banner: Picture {
        property int frame

        opacity: Math.max(0, 1 - Math.abs(overlay.stage - frame))
        Place.at: ({ margin: [0, 270, 0, 0], width: 1310, horizontal: Place.Left, vertical: Place.Top })
    }

    component Wing: Picture {
        id: wing

        property int delay
        property real strength: 1

        source: "Resources/Textures/tx_popup_butterfly.png"
        stretch: Picture.Fill
        opacity: 0
        Place.at: ({ width: 210, height: 250, horizontal: Place.Left, vertical: Place.Top })

        Keyframes on opacity { when: overlay.opening; delay: wing.delay; duration: 10; frames: [[100, wing.strength]] }
    }

    objectName: "animGrid"
    background: Theme.dimming

    Keyframes on stage {
        when: overlay.opening
        duration: 200
        frames: [[0, 0], [30, 0], [35, 1], [60, 1], [65, 2], [90, 2], [95, 3]]
    }
    Keyframes on stage {
        when: overlay.closing
        duration: 250
        frames: [[0, 3], [24, 3], [28, 2], [48, 2], [52, 1], [72, 1], [76, 0], [96, 0], [100, -1]]
    }
    Keyframes on glow { when: overlay.opening; duration: 180; frames: [[0, 0], [100, 0.3]] }
    Keyframes on glow { when: overlay.closing; delay: 160; duration: 100; frames: [[100, 0]] }

    Panel {
        objectName: "dialog"
        Place.width: 1310
        Place.height: 850

        Glow { objectName: "bg_glow1"; Place.margin: [-600, 0, 0, 0] }
        Glow { objectName: "bg_glow2"; Place.margin: [0, 20, 0, 0]; Place.width: 1000 }
        Glow { objectName: "bg_glow3"; Place.margin: [600, 0, 0, 0] }
        Banner { objectName: "bg_anim_1"; frame: 0; source: "Resources/Textures/tx_dialog_a1.png" }
        Banner { objectName: "bg_anim_2"; frame: 1; source: "Resources/Textures/tx_dialog_a2.png" }
        Banner { objectName: "bg_anim_3"; frame: 2; source: "Resources/Textures/tx_dialog_a3.png" }
        Banner { objectName: "bg"; frame: 3; source: "Resources/Textures/tx_dialog.png" }
        Wing { objectName: "btf1"; delay: 180; Place.margin: [470, 300, 0, 0] }
        Wing {
            objectName: "btf2"
            delay: 160
            strength: 0.4
            transform: Scale { origin.x: 105; xScale: -1 }
            Place.margin: [670, 300, 0, 0]
        }

        DialogControls {
            objectName: "mainGridD"
            opacity: 0
            answerStack: Panel.Horizontal
            Place.margin: [0, 0, 0, 0]

            Keyframes on opacity { when: overlay.opening; delay: 180; duration: 10; frames: [[0, 0], [100, 1]] }
            Keyframes on Place.margin {
                when: overlay.opening
                delay: 200
                duration: 160
                frames: [[62.5, [10, 10, 0, 0]], [75, [0, 0, 0, 0]], [87.5, [10, 10, 0, 0]], [100, [0, 0, 0, 0]]]
            }

            LoadingPicture1 { objectName: "loadingPic1"; Place.at: Places.loadingPicture(680, 180, 140); Place.shown: false }
            LoadingPicture2 { objectName: "loadingPic2"; Place.at: Places.loadingPicture(703, 205, 95); Place.shown: false }
            LoadingPicture3 { objectName: "loadingPic3"; Place.at: Places.loadingPicture(695, 198, 110); Place.shown: false }
        }
    }
}
