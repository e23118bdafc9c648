import QtQuick

EditorPanel {
    objectName: "sightsEditorControls"
    buttonPrefix: "button_se"
    rowsCaption: "SIGHTS"

    EditorList { objectName: "sightsList"; nameWidth: Places.sightNameWidth }
}
