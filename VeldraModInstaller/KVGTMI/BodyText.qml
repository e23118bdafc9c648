import QtQuick
import UILibrary

ShadowLabel {
    color: Theme.caption
    font.family: Theme.textFont
    font.pixelSize: 21
}
