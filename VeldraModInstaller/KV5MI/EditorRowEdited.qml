import QtQuick
import UILibrary

GradientFill {
    stops: Theme.ui_mainGradient
}
