import QtQuick
import UILibrary

// What every dialog consists of. The edition adds its ornaments and loading pictures as children.
Panel {
    property alias ringColor: ring.color

    Place.at: Places.dialogControls

    DialogHeader { objectName: "dialog_header"; Place.at: Places.dialog_header }
    DialogDesc {
        objectName: "dialog_desc"
        Place.at: Places.dialog_desc
        wrapMode: Text.Wrap
        // An error with long paths must not run into the buttons.
        fontSizeMode: Text.VerticalFit
        minimumPixelSize: 11
        elide: Text.ElideRight
    }
    DialogTextBox { objectName: "dialog_input"; Place.at: Places.dialog_input }
    DialogButton { objectName: "button_ok"; Place.at: Places.button_ok }
    DialogButton { objectName: "button_nok"; Place.at: Places.button_nok }
    DialogButton { objectName: "button_cancel"; Place.at: Places.button_cancel; Place.shown: false }
    ProgressArc { id: ring; objectName: "progressBar"; z: 1; Place.at: Places.progressBar; Place.shown: false }
}
