import QtQuick
import UILibrary

Rectangle {
    width: 1
    color: BaseTheme.accent

    Keyframes on opacity { duration: 1000; repeat: Keyframes.Loop; frames: [[0, 1], [50, 1], [51, 0], [100, 0]] }
}
