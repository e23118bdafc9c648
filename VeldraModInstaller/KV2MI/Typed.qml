import QtQuick
import UILibrary

// Typewriter ink, set closer than the machine would, so that more fits on a line.
Label {
    color: Theme.ui_textColor
    font.family: Theme.textFont
    font.pixelSize: 20
    font.letterSpacing: -1
    font.wordSpacing: -4
}
