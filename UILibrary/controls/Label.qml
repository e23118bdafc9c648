import QtQuick

// A text. What it shows may come from a package, so it is never read as markup.
Text {
    property string styleClass

    textFormat: Text.PlainText
    color: "white"
}
