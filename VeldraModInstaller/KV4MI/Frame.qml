import QtQuick
import UILibrary

GradientFill {
    stops: Theme.frameStops
    outline: 4
}
