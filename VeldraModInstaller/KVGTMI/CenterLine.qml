import QtQuick
import UILibrary

Rule {
    Place.at: ({ margin: [610, 90, 0, 70], width: 3, horizontal: Place.Left })
}
