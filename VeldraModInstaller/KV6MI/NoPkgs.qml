import QtQuick
import UILibrary

// It lies right over the sun, so it has a box like the rows whose place it takes.
DialogDesc {
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    padding: 15
    topPadding: 24
    Place.vertical: Place.Top

    Box { z: -1; anchors.fill: parent; anchors.leftMargin: -15; anchors.rightMargin: -15; color: "#cc1c140c" }
}
