import QtQuick
import UILibrary

// A speckled title.
PaintedText {
    property int wrapMode: Text.NoWrap

    color: Theme.ui_headerColor
    font.family: Theme.titleFont
    font.pixelSize: 60
    // So that the title ends before the open menu begins.
    font.letterSpacing: -1
    alignment: Qt.AlignCenter | (wrapMode === Text.NoWrap ? 0 : Qt.TextWordWrap)
    shadow: Qt.point(0, 3)
    mask: "Resources/Textures/mask.png"
    Place.height: 60
}
