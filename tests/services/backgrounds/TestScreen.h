#pragma once

#include "ModInstallerData/controller/backgrounds/Screen.h"
#include "tests/support/TestClock.h"

#include <QImage>

struct TestScreen : TestClock
{
    bool Watched = true;
    int FramesShown = 0;
    QImage Frame;

    Screen Target()
    {
        const auto show = [this](const QImage& frame) {
            Frame = frame.copy();
            ++FramesShown;
        };
        return {.Show = show, .IsWatched = [this] { return Watched; }, .Now = Source().Now};
    }
};
