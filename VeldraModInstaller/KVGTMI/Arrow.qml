import QtQuick
import UILibrary

// Points to the left.
Picture {
    source: "Resources/Textures/tx_arrow_01.png"
}
