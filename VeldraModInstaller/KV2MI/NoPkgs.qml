import QtQuick

DialogDesc {
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}
