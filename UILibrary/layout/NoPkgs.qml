import QtQuick

DialogDesc {
    wrapMode: Text.Wrap
}
