#pragma once

#include <QPoint>
#include <QSize>

#include <span>

/// Which pixels of a frame differ from the frame before it.
struct FrameChanges
{
    /// Any pixel may have changed.
    bool Whole = true;
    /// Otherwise these, in any order and maybe more than once.
    std::span<const QPoint> Pixels;

    /// Whether a named pixel lies in a frame of `size`. Asked for every pixel, so it is inline.
    static bool Within(QPoint pixel, QSize size)
    {
        return static_cast<unsigned>(pixel.x()) < static_cast<unsigned>(size.width()) &&
               static_cast<unsigned>(pixel.y()) < static_cast<unsigned>(size.height());
    }
};
