import QtQuick
import UILibrary

// One entry of a list's model. It loads the row of the entry's style class.
Layer {
    required property string buttonContent
    required property string buttonID
    required property string buttonStyle
    required property real stlCompleted
    required property real stlDisabled
    required property bool buttonIsCollapsed
    property bool doubleClicks

    signal clicked
    signal doubleClicked
    signal entered
}
