import QtQuick
import UILibrary

// The start-up window's modal dialog.
Overlay {
    component FormLabel: Lab {
        Place.width: 145
        elide: Text.ElideRight
    }
    component FormBox: TextBox {
        Place.vertical: Place.Top
    }

    background: "#aa000000"
    opacity: opening ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: 200 } }

    Panel {
        objectName: "dialogInnerGrid"
        Place.width: 700
        Place.height: 180

        DialogRect {}
        Header { objectName: "dialogTitle" }
        Lab {
            objectName: "dialogDesc"
            Place.margin: [15, 60, 15, 0]
            Place.horizontal: Place.Stretch
            wrapMode: Text.Wrap
        }
        CornerButton { objectName: "dialogBtn1"; Place.margin: [0, 0, 10, 10] }
        CornerButton { objectName: "dialogBtn2"; Place.margin: [0, 0, 145, 10] }
        CornerButton { objectName: "dialogBtn3"; Place.margin: [0, 0, 275, 10] }
        Panel {
            objectName: "dialogSync"
            Place.shown: false

            FormLabel { objectName: "dialogSyncHostN"; Place.margin: [50, 122, 15, 0] }
            FormBox { objectName: "dialogSyncHost"; Place.margin: [200, 120, 100, 0] }
            FormLabel { objectName: "dialogSyncUserN"; Place.margin: [50, 162, 15, 0] }
            FormBox { objectName: "dialogSyncUser"; Place.margin: [200, 160, 100, 0] }
            FormLabel { objectName: "dialogSyncPassN"; Place.margin: [50, 202, 15, 0] }
            FormBox { objectName: "dialogSyncPass"; Place.margin: [200, 200, 100, 0]; input.echoMode: TextInput.Password; input.passwordCharacter: "•" }
        }
        Spinner {
            objectName: "dialogLoadingIcon"
            radius: 30
            thickness: 8
            Place.at: ({ margin: [0, 100, 0, 0], width: 30, height: 30, horizontal: Place.Center, vertical: Place.Top })
        }
    }
}
