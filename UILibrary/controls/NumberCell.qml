import QtQuick
import UILibrary

// A value of an editor row, without a look. The list's model keeps the text and decides what is a number.
MITextBox {
    id: cell

    property string value

    signal typed(string text)
    signal finished()

    objectName: "numberCell"
    text: value
    input.horizontalAlignment: TextInput.AlignHCenter
    input.inputMethodHints: Qt.ImhFormattedNumbersOnly
    input.activeFocusOnTab: true
    // A number that is too long for the cell shows its beginning.
    input.autoScroll: activeFocus

    // Not textEdited, which the context menu's cut and paste do not raise.
    onTextChanged: if (text !== value) typed(text)
    onActiveFocusChanged: if (!activeFocus) finished()
}
