import QtQuick

PlainText {}
