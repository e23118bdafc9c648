pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// The packages, languages, settings files, wiki pages or savegames, as ListButton and ListButtonHeader rows.
ScrollList {
    id: list

    property bool doubleClicks

    signal rowClicked(string id)
    signal rowDoubleClicked(string id)
    signal rowEntered(string id)

    delegate: ListEntry {
        id: slot

        readonly property ListRow row: item as ListRow
        readonly property Component ordinary: ListButton { entry: slot }
        readonly property Component header: ListButtonHeader { entry: slot }

        content: buttonStyle === "ListButtonHeader" ? header : ordinary
        doubleClicks: list.doubleClicks
        onClicked: list.rowClicked(buttonID)
        onDoubleClicked: list.rowDoubleClicked(buttonID)
        onEntered: list.rowEntered(buttonID)
        // The model refills rows in place, so another entry can come to lie under a pointer at rest.
        onButtonIDChanged: if (row && row.hovered) entered()
    }
}
