import QtQuick

BodyText {
    horizontalAlignment: Text.AlignHCenter
}
