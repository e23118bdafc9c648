import QtQuick
import UILibrary

// A row of the option list, without a look. The look holds two OptionArrows and usually the OptionMarks.
Control {
    required property int index
    required property string optionName
    required property string valueText
    required property int markerCount
    required property int selectedIndex

    signal previousClicked
    signal nextClicked

    objectName: "packageOption" + index
}
