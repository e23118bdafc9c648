pragma Singleton
import QtQuick
import UILibrary

EditionTheme {
    readonly property string boldFont: "KVZ"
    readonly property string titleFont: "KVZ Title"

    ui_mainColor: "#fba536"
    textFont: "DIN Next W1G"
}
