import QtQuick
import UILibrary

Button {
    id: button

    property color captionColor: hovered ? Theme.ui_mainColor : Theme.caption

    background: Theme.strip
    Place.width: 40
    Place.height: 40
    Place.horizontal: Place.Right
    Place.vertical: Place.Top

    Layer {
        active: button.hovered

        Panel {
            Pulse { core: 0 }
            Outline {}
        }
    }
    PlainText {
        text: button.text
        color: button.captionColor
        font.pixelSize: 25
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
