import QtQuick

DialogDesc {}
