import QtQuick
import UILibrary

// Steps an option row to its previous or next value.
Button {
    required property OptionRow row
    property bool next

    objectName: next ? "nextValue" : "previousValue"
    Place.horizontal: next ? Place.Right : Place.Left
    onClicked: next ? row.nextClicked() : row.previousClicked()
}
