import QtQuick
import UILibrary

// A page of the manual: numbers in the margin, a sign and a title between two rules, and the text below.
StagedOverlay {
    id: dialog

    component MarginNote: BodyText {
        color: Theme.ui_mainColor
        font.pixelSize: 16
        Place.margin: [70, 27, 70, 0]
    }

    objectName: "animGrid"

    Rectangle { objectName: "bg"; color: Theme.dimming; opacity: dialog.fade(0, 100) }
    DialogTiles { overlay: dialog; Place.margin: [0, 0, 0, 5] }

    DialogControls {
        objectName: "Controls"
        opacity: dialog.fade(dialog.closing ? 0 : 200, 200)
        ringColor: Theme.ui_mainColor
        answerStack: Panel.Horizontal

        MarginNote { text: "FM 30-184" }
        MarginNote { text: Theme.serial; horizontalAlignment: Text.AlignRight }
        Rule { Place.margin: [60, 50, 60, 0] }
        Panel {
            Place.at: ({ margin: [60, 65, 0, 0], width: 90, height: 90, horizontal: Place.Left, vertical: Place.Top })

            Picture { objectName: "WarnIcon"; source: "Resources/Textures/tx_msg_warningicon.png" }
            LoadingPicture1 { objectName: "loadingPic1"; Place.shown: false }
        }
        Rule { Place.at: ({ margin: [170, 80, 0, 0], width: 2, height: 60, horizontal: Place.Left }) }
        Rule { Place.at: ({ margin: [60, 170, 60, 0], height: 6 }) }
    }
}
