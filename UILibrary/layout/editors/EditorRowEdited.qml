import QtQuick
import UILibrary

GradientFill {
    stops: [[-0.2, Theme.ui_mainColor], [0.8, "#00000000"]]
}
