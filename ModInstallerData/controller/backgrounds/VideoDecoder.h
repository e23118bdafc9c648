#pragma once

#include "ModInstallerData/controller/async/Clock.h"

#include <QByteArray>

#include <memory>

class QImage;

struct VideoHeader
{
    int Width = 0;
    int Height = 0;
    int Frames = 0;
    bool HasAlpha = false;
};

/// A video in memory, read frame by frame. One thread at a time may use it. Whatever fails throws `FormatError`.
class VideoDecoder
{
public:
    /// Knows the first Bink format and the common ones, but not Bink 2.
    static std::unique_ptr<VideoDecoder> Open(QByteArray bytes);

    virtual ~VideoDecoder() = default;

    virtual VideoHeader Header() const = 0;
    /// Whether the first frame follows the last. Otherwise the last one stays.
    virtual void SetWillLoop(bool loop) = 0;

    /// Decodes the current frame.
    virtual void DoFrame() = 0;
    /// Writes the decoded frame into a picture of the header's size with 32 bits a pixel: RGB32, ARGB32 or
    /// ARGB32_Premultiplied.
    virtual void CopyToBuffer(QImage& buffer) = 0;

    /// True while the current frame is not yet due.
    virtual bool Wait(Clock::Time now) const = 0;
    /// Goes on from a frame that was shown at `now`.
    virtual void NextFrame(Clock::Time now) = 0;
};
