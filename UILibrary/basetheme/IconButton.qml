import QtQuick
import UILibrary

// A button that shows one glyph. Of its `classes`, a later row of the table wins over an earlier one.
Button {
    id: button

    required property var classes

    readonly property var table: ({
        EditBtn: { glyph: "pencil", color: "black", tip: "Edit", hand: true, size: 18, right: true, centred: true },
        EditBtnWhite: { glyph: "pencil" },
        SwapBtn: { glyph: "arrows", color: "black", tip: "Change local / global type of the box", gap: 20, hidden: true },
        EditExecArrayBtn: { glyph: "layers", tip: "Toggle array for the item" },
        EditExecAddBtn: { glyph: "plus", tip: "Add item to the array" },
        EditExecRemoveBtn: { glyph: "bin", tip: "Remove item from the array" },
        EditExecGetDataBtn: { glyph: "box", tip: "Get data from box" },
        DelBtn: { glyph: "bin", color: "black", tip: "Delete", gap: 20 },
        DelBtnWhite: { glyph: "bin" },
        DuplBtnWhite: { glyph: "squares", tip: "Duplicate" },
        CloseBtnWhite: { glyph: "cross", color: "#cccccc", tip: "Close", size: 35, right: true, lights: true },
        MaxBtnWhite: { glyph: "windows", color: "#cccccc", tip: "Maximize / restore" },
        MinBtnWhite: { glyph: "bar", color: "#cccccc", tip: "Minimize", box: { height: 12, vertical: Place.Bottom } },
        SettBtnWhite: { glyph: "gear", color: "#cccccc", tip: "Settings", box: { width: 17, height: 17 } }
    })
    // A row's glyph comes with its own colour and box, whatever the rows before it said.
    readonly property var look: Object.keys(table).filter(name => classes.includes(name))
        .reduce((sum, name) => Object.assign(sum, { color: "white", box: {} }, table[name]), {})

    Place.margin: [0, 0, look.gap ?? 0, 0]
    Place.horizontal: look.right ? Place.Right : Place.Stretch
    Place.vertical: look.centred ? Place.Center : Place.Stretch
    Place.width: look.size ?? -1
    Place.height: look.size ?? -1
    Place.shown: !look.hidden
    cursorShape: look.hand ? Qt.PointingHandCursor : Qt.ArrowCursor
    text: look.tip ?? ""

    Glyph {
        objectName: "CheckMark"
        Place.at: button.look.box
        name: button.look.glyph
        tint: button.look.lights && (button.hovered || button.pressed) ? BaseTheme.accent : button.look.color
    }
    ToolTip { owner: button }
}
