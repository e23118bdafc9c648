import QtQuick
import QtQuick.Templates as T

// A thumb between two thin page buttons, in either direction.
T.ScrollBar {
    id: bar

    readonly property real length: horizontal ? width : height

    component PageButton: T.AbstractButton {
        required property T.ScrollBar bar
        // Where it lies along the bar, as fractions.
        required property real from
        required property real to

        x: bar.horizontal ? from * bar.width : 0
        y: bar.horizontal ? 0 : from * bar.height
        width: bar.width * (bar.horizontal ? to - from : 1)
        height: bar.height * (bar.horizontal ? 1 : to - from)
        autoRepeat: true
        focusPolicy: Qt.NoFocus
        topInset: bar.horizontal ? 2.5 : 0
        bottomInset: topInset
        leftInset: bar.horizontal ? 0 : 2.5
        rightInset: leftInset
        background: Rectangle { color: "#b2ad9f"; opacity: 0.5 }
    }

    objectName: horizontal ? "horizontalScrollBar" : "verticalScrollBar"
    implicitWidth: 8
    implicitHeight: 8
    visible: size < 1
    minimumSize: length > 20 ? 20 / length : 1
    stepSize: size
    contentItem: Rectangle { objectName: "thumb"; color: BaseTheme.accent }

    PageButton {
        objectName: "pageUpButton"
        bar: bar
        from: 0
        to: bar.visualPosition
        onClicked: bar.decrease()
    }
    PageButton {
        objectName: "pageDownButton"
        bar: bar
        from: bar.visualPosition + bar.visualSize
        to: 1
        onClicked: bar.increase()
    }
}
