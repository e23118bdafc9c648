import QtQuick
import UILibrary

// A row of a list, without a look.
Button {
    required property ListEntry entry
    readonly property bool completed: entry.stlCompleted > 0
    readonly property bool disabled: entry.stlDisabled > 0
    readonly property bool collapsed: entry.buttonIsCollapsed

    objectName: "listRow"
    text: entry.buttonContent
    tag: entry.buttonID
    doubleClicks: entry.doubleClicks
    onClicked: entry.clicked()
    onDoubleClicked: entry.doubleClicked()
    onEntered: entry.entered()
}
