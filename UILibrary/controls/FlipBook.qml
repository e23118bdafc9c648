import QtQuick
import UILibrary

// A picture that goes through its pages, over and over, while it can be seen.
Picture {
    id: book

    // Pairs of time and picture. A page stays until the next one's time; before the first, `source` shows.
    property var pages: []
    property int duration

    // The whole numbers from `first` to `last`.
    function range(first, last) {
        return Array.from({ length: last - first + 1 }, (_, index) => first + index)
    }

    // Pages `step` milliseconds apart. Each number takes the place of the pattern's "##", padded to its length.
    function sequence(pattern, numbers, start, step) {
        return numbers.map((number, index) => [start + index * step,
                                               pattern.replace(/#+/, run => String(number).padStart(run.length, "0"))])
    }

    Keyframes on source {
        duration: book.duration
        repeat: Keyframes.Loop
        frames: book.pages.map(page => [100 * page[0] / book.duration, page[1]])
    }
}
