import QtQuick
import QtQuick.Templates as T

T.ComboBox {
    id: box

    property string placeholderText

    implicitWidth: Math.max(120, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + 2 * padding
    padding: 5
    leftPadding: 8
    rightPadding: 28
    displayText: currentIndex < 0 ? placeholderText : currentText
    opacity: enabled ? 1 : BaseTheme.disabledOpacity

    background: Field {}
    contentItem: Lab {
        text: box.displayText
        elide: Text.ElideRight
    }
    indicator: Glyph {
        x: box.width - width - 10
        y: Math.round((box.height - height) / 2)
        width: 10
        height: 10
        name: "chevron"
    }
    delegate: ComboBoxItem {
        required property int index
        required property string modelData

        objectName: "comboBoxItem"
        width: ListView.view.width
        text: modelData
        highlighted: ListView.isCurrentItem
    }
    popup: T.Popup {
        y: box.height
        width: box.width
        height: Math.min(500, implicitContentHeight + topPadding + bottomPadding)
        padding: 1
        verticalPadding: 6
        margins: 0
        background: Field {}
        contentItem: ListView {
            implicitHeight: contentHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: box.delegateModel
            currentIndex: box.highlightedIndex
            highlightMoveDuration: 0
            T.ScrollBar.vertical: ScrollBar {}
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
