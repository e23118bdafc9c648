import QtQuick
import UILibrary

// Five weapons, each of which lights up as the one before it fades.
Panel {
    component Weapon: Picture {
        id: weapon

        // The two cues at which it is fully lit.
        property int first
        property int second
        property int delay

        opacity: 0

        Keyframes on opacity {
            delay: weapon.delay
            duration: 1500
            repeat: Keyframes.Loop
            frames: [[weapon.first - 10, 0], [weapon.first, 1], [weapon.first + 10, 0],
                     [weapon.second - 10, 0], [weapon.second, 1], [weapon.second + 10, 0]]
        }
    }

    Weapon { objectName: "icon1"; source: "Resources/Loading/tx_a2000.png"; first: 10; second: 80 }
    Weapon { objectName: "icon2"; source: "Resources/Loading/tx_gm94.png"; first: 20; second: 70 }
    Weapon { objectName: "icon3"; source: "Resources/Loading/tx_ksv.png"; first: 30; second: 60 }
    Weapon { objectName: "icon4"; source: "Resources/Loading/tx_mp5.png"; first: 40; second: 90 }
    Weapon { objectName: "icon5"; source: "Resources/Loading/tx_vz61.png"; first: 40; second: 90; delay: 150 }
}
