import QtQuick
import UILibrary

// Typewriter ink. The typeface leaves no room above its letters or between its lines.
Label {
    color: Theme.ui_textColor
    font.family: Theme.textFont
    font.pixelSize: 20
    topPadding: Math.round(font.pixelSize / 4)
    lineHeight: wrapMode === Text.NoWrap ? 1 : 1.25
}
