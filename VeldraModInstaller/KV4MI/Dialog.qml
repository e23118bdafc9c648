import QtQuick
import UILibrary

// A magenta band between two cinema bars.
Overlay {
    id: dialog

    property real barHeight: 100
    property real bandOpacity: 1

    objectName: "animGrid"
    background: "#bb000000"

    Keyframes on barHeight { when: dialog.opening; duration: 200; frames: [[0, 100], [100, 200]] }
    Keyframes on barHeight { when: dialog.closing; duration: 100; frames: [[0, 100], [100, 0]] }
    Keyframes on bandOpacity { when: dialog.closing; duration: 100; frames: [[0, 1], [100, 0]] }

    Rectangle { objectName: "resizeGrid1"; color: "black"; Place.height: dialog.barHeight; Place.vertical: Place.Top }
    Rectangle { objectName: "resizeGrid2"; color: "black"; Place.height: dialog.barHeight; Place.vertical: Place.Bottom }
    GradientFill {
        objectName: "pinkBg"
        stops: [[0, "#29ff00ff"], [0.4, "#29c75ec7"], [0.6, "#29c75ec7"], [1, "#29ff00ff"]]
        opacity: dialog.bandOpacity
        Place.height: 500
    }
    DialogControls {
        objectName: "fadeGrid"
        opacity: dialog.bandOpacity
        answerStack: Panel.Horizontal

        Picture {
            objectName: "ScriptLoading"
            source: "Resources/Textures/tx_script_loading.png"
            Place.at: ({ margin: [0, 435, 0, 340], height: 75, horizontal: Place.Center })
            Place.shown: false
        }
        LoadingPicture1 { objectName: "loadingPic1"; Place.margin: [610, 505, 610, 255]; Place.shown: false }
    }
}
