import QtQuick
import UILibrary

EditorPanel {
    objectName: "sightsEditorControls"
    buttonPrefix: "button_se"
    rowsCaption: "SIGHTS"

    EditorList { objectName: "sightsList"; nameWidth: Places.sightNameWidth }
}
