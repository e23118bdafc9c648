/*
 * Stands in for the window: the callbacks that Target() hands out store the latest picture, count
 * the pictures, and read Watched and the clock. They hold a pointer to this object, so it must
 * stay in place and outlive whoever uses them.
 */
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
        // Only the pixels that are said to have changed are taken.
        const auto show = [this](const QImage& frame, const FrameChanges& changes) {
            if (changes.Whole || Frame.size() != frame.size())
                Frame = frame.copy();
            else
                for (const QPoint pixel : changes.Pixels)
                    Frame.setPixel(pixel, frame.pixel(pixel));
            ++FramesShown;
        };
        // A plain assignment shares the pixels with the caller's image, unlike the copy in show.
        const auto keep = [this](const QImage& frame) {
            Frame = frame;
            ++FramesShown;
        };
        return {.Show = show, .Keep = keep, .IsWatched = [this] { return Watched; }, .Now = Source().Now};
    }
};
