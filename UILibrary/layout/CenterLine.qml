import QtQuick

// No line, unless the edition draws one.
Item {}
