import QtQuick

BodyText {
    color: Theme.ui_textColor
}
