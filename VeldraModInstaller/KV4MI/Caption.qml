import QtQuick

// A text with a thin dark halo, which lifts it off the scene.
BodyText {
    style: Text.Outline
    styleColor: "#30000000"
}
