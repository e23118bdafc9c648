import QtQuick
import UILibrary

ListRow {
    id: row
    Place.width: 560
    Place.height: 40

    Typed {
        text: row.text
        font.family: Theme.headingFont
        font.pixelSize: 25
        // One typeface serves for headings and rows alike.
        font.underline: true
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        Place.at: ({ margin: [10, 0, 40, 0], vertical: Place.Center })
    }
    Picture {
        source: Theme.arrow
        rotation: row.collapsed ? 0 : 270
        Place.at: ({ margin: [0, -7, 10, 0], width: 50, height: 50, horizontal: Place.Right })
    }
}
