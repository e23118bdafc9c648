import QtQuick
import UILibrary

EditorPanel {
    objectName: "rewardEditorControls"
    buttonPrefix: "button_re"
    rowsCaption: "REWARDS"

    TextBox { objectName: "rewardsListSearch"; tag: "Search..."; Place.at: Places.editorSearchBox }
    EditorList { objectName: "rewardsList"; nameWidth: Places.rewardNameWidth }
}
