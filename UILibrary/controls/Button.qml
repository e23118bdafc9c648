import QtQuick
import UILibrary

// A button without a look: a style class adds its layers as children.
Control {
    property string text
    // The key of the help text, or what the button stands for.
    property string tag

    cursorShape: Qt.PointingHandCursor
    Accessible.role: Accessible.Button
    Accessible.name: text
}
