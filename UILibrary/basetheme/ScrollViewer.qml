import QtQuick
import QtQuick.Templates as T

// Scrolls its content, with a bar for each direction that needs one. The corner between the two stays empty.
Item {
    id: viewer

    default property alias content: view.flickableData
    property alias contentWidth: view.contentWidth
    property alias contentHeight: view.contentHeight
    readonly property alias viewport: view

    function reveal(area: rect) {
        view.contentX = Math.max(0, Math.min(area.left, Math.max(view.contentX, area.right - view.width)))
        view.contentY = Math.max(0, Math.min(area.top, Math.max(view.contentY, area.bottom - view.height)))
    }

    Flickable {
        id: view
        anchors.fill: parent
        anchors.rightMargin: contentHeight > viewer.height ? 12 : 0
        anchors.bottomMargin: contentWidth > viewer.width ? 12 : 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.ScrollBar.vertical: ScrollBar {
            parent: viewer
            x: viewer.width - width
            height: view.height
        }
        T.ScrollBar.horizontal: ScrollBar {
            parent: viewer
            y: viewer.height - height
            width: view.width
        }
    }
}
