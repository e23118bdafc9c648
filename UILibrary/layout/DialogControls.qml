import QtQuick
import UILibrary

// What every dialog consists of. The edition adds its ornaments and loading pictures as children.
Panel {
    id: controls

    // Of everything but the heading.
    property real bodyOpacity: 1
    property alias ringColor: ring.color
    property alias textOpacity: texts.opacity
    // Panel.Horizontal lines the two answers up.
    property alias answerStack: answers.stack

    Place.at: Places.dialogControls

    Panel {
        id: texts

        DialogHeader { objectName: "dialog_header"; Place.at: Places.dialog_header }
        DialogDesc {
            objectName: "dialog_desc"
            opacity: controls.bodyOpacity
            Place.at: input.visible || cancel.visible ? Places.dialog_desc_short : Places.dialog_desc
            wrapMode: Text.Wrap
            // An error with long paths must not run into the buttons.
            fontSizeMode: Text.VerticalFit
            minimumPixelSize: 11
            elide: Text.ElideRight
        }
    }
    Panel {
        opacity: controls.bodyOpacity

        DialogTextBox { id: input; objectName: "dialog_input"; Place.at: Places.dialog_input }
        Panel {
            id: answers
            // No question is answered before it can be read.
            enabled: controls.bodyOpacity > 0
            Place.at: Places.dialogAnswers

            // The window gives OK the key that confirms the dialog that it opens.
            DialogButton { objectName: "button_ok"; key: 28; Place.at: Places.button_ok }
            DialogButton { objectName: "button_nok"; key: 1; Place.at: Places.button_nok }
        }
        DialogButton { id: cancel; objectName: "button_cancel"; key: 1; Place.at: Places.button_cancel; Place.shown: false }
    }
    ProgressArc { id: ring; objectName: "progressBar"; z: 1; opacity: controls.bodyOpacity; Place.at: Places.progressBar; Place.shown: false }
}
