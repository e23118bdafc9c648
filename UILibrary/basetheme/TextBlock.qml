import QtQuick
import UILibrary

// Any text of the base theme.
Label {
    font.family: BaseTheme.mainFont
    font.pixelSize: 12
}
