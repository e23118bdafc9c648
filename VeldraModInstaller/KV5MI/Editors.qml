import QtQuick
import UILibrary

// The editors, which the window makes once it has appeared.
Panel {
    EditorChoice {}
    RewardEditorControls { SceneShade {} }
    WeaponsEditorControls { SceneShade {} }
    SightsEditorControls { SceneShade {} }
}
