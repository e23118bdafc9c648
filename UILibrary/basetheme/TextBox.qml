pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// One line of text.
MITextBox {
    id: box

    input.font.family: BaseTheme.mainFont
    input.font.pixelSize: 16
    input.padding: 5
    input.leftPadding: 8
    input.selectionColor: BaseTheme.selection
    input.activeFocusOnTab: true
    input.cursorDelegate: Caret { visible: box.input.cursorVisible }

    Field {
        objectName: "outerRectangle"
        opacity: box.input.readOnly ? 0 : 1
    }
}
