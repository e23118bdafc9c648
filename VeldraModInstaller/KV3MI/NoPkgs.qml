import QtQuick

BodyText {
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}
