import QtQuick
import UILibrary

GradientFill {
    stops: [[-0.2, "#eae2d2"], [0.8, "#00000000"]]
}
