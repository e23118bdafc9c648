import QtQuick
import UILibrary

TextBox {
    Place.width: 580

    // The fill alone would be lost on the black banner.
    Rectangle { color: Theme.buttonCaption; Place.at: ({ height: 1, vertical: Place.Bottom }) }
}
