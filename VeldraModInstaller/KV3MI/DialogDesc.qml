import QtQuick

BodyText {}
