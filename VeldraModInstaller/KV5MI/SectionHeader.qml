import QtQuick
import UILibrary

Panel {
    property alias text: heading.text

    clip: true
    Place.height: 35

    DialogHeader { id: heading; horizontalAlignment: Text.AlignLeft }
    Picture { source: "Resources/Textures/tx_header_line.png"; Place.width: 940; Place.vertical: Place.Bottom }
}
