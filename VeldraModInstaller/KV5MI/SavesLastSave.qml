import QtQuick

BodyText {
    color: "#dcdcdc"
}
