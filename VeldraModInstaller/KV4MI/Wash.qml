import QtQuick
import UILibrary

// The diagonal fill of a row or a square button.
GradientFill {
    from: Qt.point(0, 0)
    to: Qt.point(1, 1)
}
