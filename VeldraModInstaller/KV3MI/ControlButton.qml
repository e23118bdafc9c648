import QtQuick
import UILibrary

Button {
    id: button

    property alias plate: backing.source
    property int captionSize: 35

    clip: true
    Place.width: 45
    Place.height: 45
    Place.horizontal: Place.Right
    Place.vertical: Place.Top

    Picture { id: backing; source: "Resources/Textures/tx_btn_control.png"; stretch: Picture.Fill }
    ShadowLabel {
        text: button.text
        color: button.hovered ? Theme.ui_mainColor : Theme.buttonCaption
        font.family: Theme.titleFont
        font.pixelSize: button.captionSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        shadow: Qt.point(0, 3)
    }
}
