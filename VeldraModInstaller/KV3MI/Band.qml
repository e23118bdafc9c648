import QtQuick
import UILibrary

// The light stroke of paint behind a row's dark text.
Picture {
    source: "Resources/Textures/tx_list_row.png"
    stretch: Picture.Fill
}
