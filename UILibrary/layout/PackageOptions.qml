pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

Panel {
    objectName: "packageOptionScrollView"
    Place.at: Places.packageOptionScrollView
    // Until a package with options is chosen.
    Place.shown: false

    ScrollList {
        id: list

        signal previousClicked(int row)
        signal nextClicked(int row)

        objectName: "internalOptionsList"
        Place.margin: [0, Theme.optionSpacing, 0, 0]
        spacing: Theme.optionSpacing
        scrollBarPlace: Places.optionScrollBar
        delegate: SelectButtonOuter {
            id: row
            onPreviousClicked: list.previousClicked(row.index)
            onNextClicked: list.nextClicked(row.index)
        }
    }
}
