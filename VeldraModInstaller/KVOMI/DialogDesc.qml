import QtQuick

BoldText {
    color: Theme.chalk
    horizontalAlignment: Text.AlignHCenter
}
