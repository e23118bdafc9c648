import QtQuick
import UILibrary

// A vertical scroll bar without a look. The look draws the thumb at `thumbY`, `thumbHeight` long.
Control {
    id: track

    // A Flickable or an HtmlPanel.
    required property var view
    property real shortestThumb: 30
    property real longestThumb: height

    readonly property real origin: view.originY ?? 0
    readonly property real range: Math.max(0, view.contentHeight - view.height)
    readonly property real offset: Math.max(0, Math.min(range, view.contentY - origin))
    readonly property real thumbHeight: range > 0 ? Math.min(height, longestThumb, Math.max(shortestThumb, height * view.height / view.contentHeight)) : height
    readonly property real thumbY: range > 0 ? (height - thumbHeight) * offset / range : 0
    readonly property bool dragging: pointer.pressed && pointer.grip >= 0

    function scrollTo(position: real) {
        view.contentY = origin + Math.round(Math.max(0, Math.min(range, position)))
    }

    function pageTowards(position: real) {
        if (position < thumbY)
            scrollTo(offset - view.height)
        else if (position > thumbY + thumbHeight)
            scrollTo(offset + view.height)
    }

    objectName: "scrollBar"
    cursorShape: Qt.ArrowCursor
    Place.width: 18
    Place.horizontal: Place.Right
    Place.shown: range > 0

    MouseArea {
        id: pointer

        // Where the thumb is held, from its top; negative when the press was beside it.
        property real grip: -1

        onPressed: {
            grip = mouseY - track.thumbY <= track.thumbHeight ? mouseY - track.thumbY : -1
            track.pageTowards(mouseY)
        }
        onPositionChanged: {
            if (track.dragging && track.height > track.thumbHeight)
                track.scrollTo((mouseY - grip) / (track.height - track.thumbHeight) * track.range)
        }
    }

    Timer {
        running: pointer.pressed && !track.dragging
        repeat: true
        interval: 300
        onTriggered: {
            interval = 100
            track.pageTowards(pointer.mouseY)
        }
        onRunningChanged: interval = 300
    }
}
