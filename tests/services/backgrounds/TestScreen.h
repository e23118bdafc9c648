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
        const auto keep = [this](const QImage& frame) {
            Frame = frame;
            ++FramesShown;
        };
        return {.Show = show, .Keep = keep, .IsWatched = [this] { return Watched; }, .Now = Source().Now};
    }
};
