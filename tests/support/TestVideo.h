#pragma once

#include "tools/samples/videos/VideoEncoder.h"

/// Tiny videos of up to eight frames, each a flat red whose strength tells its number.
namespace TestVideo
{
inline QByteArray Make(int frames, int alpha = 255)
{
    return SampleGames::EncodeVideo(frames, [alpha](int number) {
        QImage frame(64, 36, alpha == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        frame.fill(qRgba(30 * (number + 1), 0, 0, alpha));
        return frame;
    });
}

/// Of the frame that `picture` shows at `place`, whether its alpha is premultiplied or not.
inline int NumberOf(const QImage& picture, QPoint place)
{
    return qRound(picture.pixelColor(place).red() / 30.0) - 1;
}
} // namespace TestVideo
