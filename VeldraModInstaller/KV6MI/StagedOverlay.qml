import QtQuick
import UILibrary

// An overlay whose parts come and go by one clock, so that they keep their order however few frames are drawn.
Overlay {
    id: overlay

    // Milliseconds since the opening or the closing began.
    property real elapsed

    // The opacity of a part whose turn begins at `start`. Until then it is not there, opening or closing: when
    // closing, it shows whole at its turn and fades out over `duration`.
    function fade(start: real, duration: real): real {
        if (elapsed < start)
            return 0
        const done = Math.min(1, (elapsed - start) / duration)
        return closing ? 1 - done : done
    }

    Keyframes on elapsed { when: overlay.opening; duration: 400; frames: [[0, 0], [100, 400]] }
    Keyframes on elapsed { when: overlay.closing; duration: 400; frames: [[0, 0], [100, 400]] }
}
