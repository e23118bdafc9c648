#pragma once

#include "ModInstallerData/controller/async/Clock.h"
#include "UILibrary/items/FrameChanges.h"

class QImage;

/// What an animation needs of the place where it is shown. For the UI thread only.
struct Screen
{
    /// Takes a copy of the pixels, of those only that `changes` names when it does not say all.
    std::function<void(const QImage& frame, const FrameChanges& changes)> Show;
    /// Shows the frame without copying its pixels, which stay shared until the picture has moved on. Writing into them
    /// before then would copy them first, like any QImage that is shared.
    std::function<void(const QImage& frame)> Keep;
    /// While this is false, the animation rests.
    std::function<bool()> IsWatched;
    std::function<Clock::Time()> Now;
};
