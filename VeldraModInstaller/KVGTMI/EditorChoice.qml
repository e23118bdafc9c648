import QtQuick
import UILibrary

EditorChoicePanel {
    id: choice

    Emblem { objectName: "topImageEditor"; Place.at: ({ margin: [0, 100, 0, 0], height: 141, vertical: Place.Top }) }
    ChoiceButton { objectName: "buttonEditor1"; tag: "0"; position: 0; panel: choice; leavesIn: 10 }
    ChoiceButton { objectName: "buttonEditor2"; tag: "1"; position: 1; panel: choice; leavesIn: 10 }
    ChoiceButton { objectName: "buttonEditorBack"; tag: "10"; position: 2; panel: choice; leavesIn: 10 }
}
