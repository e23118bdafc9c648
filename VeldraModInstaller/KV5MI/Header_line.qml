import QtQuick
import UILibrary

// A heading over the short centre line.
Panel {
    property alias text: heading.text

    Place.height: 35

    BodyText { id: heading; font.pixelSize: 23; font.weight: Font.Black; Place.height: 35 }
    Picture { source: "Resources/Textures/tx_center_line.png"; Place.width: 560; Place.vertical: Place.Bottom }
}
