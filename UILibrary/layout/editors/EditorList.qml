pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// The rows of an editor: a name, then equal columns for the values that the model offers.
ScrollList {
    id: list

    property real nameWidth
    readonly property var columnTags: model ? model.columnTags : []

    signal cellEntered(string tag)
    signal cellExited()

    spacing: 0
    scrollBarPlace: Places.editorScrollBar
    Place.at: Places.editorList

    delegate: Panel {
        id: row

        required property int index
        required property string name
        required property bool edited
        required property var cells

        objectName: "editorRow"
        width: list.width
        height: Places.editorRowHeight

        Layer {
            active: row.edited
            Place.margin: [0, 2, 0, 2]

            EditorRowEdited { objectName: "editorRowEdited" }
        }
        Control {
            objectName: "nameCell"
            clip: true
            Place.at: ({ margin: [0, 2, 0, 2], width: list.nameWidth, horizontal: Place.Left })
            onEntered: list.cellEntered(list.model.nameTag)
            onExited: list.cellExited()

            RewardsListText { text: row.name; verticalAlignment: Text.AlignVCenter }
        }
        Panel {
            columns: Math.max(1, list.columnTags.length)
            Place.margin: [list.nameWidth, 2, 0, 2]

            Repeater {
                model: list.columnTags

                RewardsNumUpDown {
                    id: cell

                    required property int index
                    required property string modelData

                    value: row.cells[index] ?? ""
                    Place.column: index
                    onTyped: text => list.model.type(row.index, cell.index, text)
                    onFinished: list.model?.commit()
                    onEntered: list.cellEntered(modelData)
                    onExited: list.cellExited()
                }
            }
        }
    }
}
