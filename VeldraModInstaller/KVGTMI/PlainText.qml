import QtQuick
import UILibrary

// The texts that cast no shadow.
Label {
    color: "#dcdcdc"
    font.family: Theme.textFont
    font.pixelSize: 18
}
