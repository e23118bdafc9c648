#pragma once

#include <QPoint>

#include <span>

/// Which pixels of a frame differ from the frame before it.
struct FrameChanges
{
    /// Any pixel may have changed.
    bool Whole = true;
    /// Otherwise these, in any order and maybe more than once.
    std::span<const QPoint> Pixels;
};
