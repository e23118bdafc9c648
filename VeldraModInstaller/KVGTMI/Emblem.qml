import QtQuick
import UILibrary

Picture {
    source: "Resources/Textures/DF95C3318627B9EF.png"
}
