import QtQuick
import UILibrary

ControlButton {
    text: "X"
    Place.at: Places.closeButton
}
