pragma Singleton
import QtQuick
import UILibrary

StandardPlaces {}
