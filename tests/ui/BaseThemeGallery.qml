pragma ComponentBehavior: Bound
import QtQuick
import UILibrary
import "qrc:/Startup"

// Every control of the base theme.
Panel {
    component Line: Row {
        spacing: 16
    }
    component Icon: IconButton {
        objectName: classes.join("+")
        width: 35
        height: 35
    }

    background: "#1e1e1e"

    DialogRect { Place.margin: 10 }
    Header { Place.margin: [20, 15, 0, 0]; text: "Base theme" }

    Column {
        Place.margin: [25, 75, 25, 25]
        spacing: 22

        Line {
            Lab { text: "Lab" }
            ParamsListText { text: "ParamsListText" }
            ListHeader { text: "ListHeader" }
            ListTB { text: "ListTB" }
            TextBlock { text: "TextBlock" }
        }
        Line {
            CBtn { objectName: "CBtn"; text: "CBtn" }
            BoxBtn { width: 120; y: 9; text: "BoxBtn" }
            ToggleButton { y: 5; text: "ToggleButton" }
            ToggleButton { y: 5; text: "Checked"; checked: true }
            CheckBox { objectName: "CheckBox"; y: 4; text: "&CheckBox" }
            CheckBox { y: 4; text: "Checked"; checked: true }
            CheckBox { y: 4; text: "Disabled"; checked: true; enabled: false }
        }
        Line {
            Rectangle {
                width: 140
                height: 35
                radius: 5
                color: "lightgrey"

                Row {
                    Icon { classes: ["EditBtn"] }
                    Icon { classes: ["SwapBtn"]; Place.shown: true }
                    Icon { classes: ["DelBtn"] }
                    Icon { classes: ["DelBtn", "EditBtn"] }
                }
            }
            Repeater {
                model: ["EditBtnWhite", "EditExecArrayBtn", "EditExecAddBtn", "EditExecRemoveBtn", "EditExecGetDataBtn",
                        "DelBtnWhite", "DuplBtnWhite", "SettBtnWhite", "MinBtnWhite", "MaxBtnWhite", "CloseBtnWhite"]

                Icon {
                    required property string modelData
                    classes: [modelData]
                }
            }
        }
        Line {
            TextBox { width: 200; text: "TextBox" }
            TextBox { width: 110; text: "Read-only"; input.readOnly: true }
            NumericUpDown { objectName: "NumericUpDown"; value: 42 }
            NumericUpDown { value: 7; enabled: false }
            ComboBox { objectName: "ComboBox"; width: 200; currentIndex: -1; placeholderText: "Difficulty"; model: ["Easy", "Normal", "Hard"] }
        }
        Row {
            TabItem { objectName: "firstTab"; text: "TabItem"; checked: true }
            TabItem { id: secondTab; objectName: "secondTab"; text: "Sliding page" }
            TabItem { text: "Disabled"; enabled: false }
            TabContent {
                objectName: "TabContent"
                visible: secondTab.checked
                slides: true

                Lab { Place.margin: [16, 9, 0, 0]; text: "TabContent" }
            }
        }
        Line {
            TextArea {
                objectName: "TextArea"
                width: 420
                height: 200
                text: "A text box of several lines, this one wider than the box, so that both bars show.\n".repeat(30)
            }
            Column {
                ListBoxItem { width: 200; text: "ListBoxItem" }
                ListBoxItem { width: 200; text: "Selected"; highlighted: true }
                ListBoxItem { width: 200; text: "Another row" }
            }
        }
    }
}
