import QtQuick
import UILibrary

HtmlPanel {
    id: page
    objectName: "packageDescription"
    Place.at: Places.packageDescription
    background: Theme.descriptionBackground
    scrollBarWidth: bar.width

    Panel {
        anchors.fill: parent

        ScrollBar { id: bar; view: page }
    }
}
