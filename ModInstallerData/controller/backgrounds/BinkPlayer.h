#pragma once

#include "ModInstallerData/controller/backgrounds/AnimationTimer.h"
#include "ModInstallerData/controller/backgrounds/VideoDecoder.h"

#include <QImage>

#include <array>
#include <atomic>
#include <thread>

/// Plays a video over and over. A thread of its own decodes one frame ahead, and goes on only when that frame has been
/// shown, so frames cannot pile up. The screen keeps the frames that it shows without copying them, so the thread
/// decodes into a bitmap that nobody else holds any more. A failure is logged and leaves the screen as it is.
class BinkPlayer
{
public:
    /// The last frame of each pass stays for `pause`.
    BinkPlayer(Screen screen, std::chrono::seconds pause);
    ~BinkPlayer();

    /// Returns at once. Call it only once.
    void Start(QByteArray video);
    /// Shows the next frame when it is decoded and due. A timer calls this.
    void Update();

    qint64 FramesShown() const { return framesShown; }
    bool IsDecoding() const { return state == State::Decoding; }
    bool HasFailed() const { return state == State::Failed; }

private:
    /// The decoder and the bitmaps belong to the thread while it is `Decoding`, and otherwise to the UI thread.
    enum class State
    {
        Decoding,
        FrameReady,
        Failed,
        Stopping
    };

    void DecodeFrames(QByteArray video);
    void OpenVideo(QByteArray video);
    void SetState(State next);
    /// The bitmap that the next frame goes into.
    QImage& FreeBitmap();

    const Screen screen;
    const std::chrono::seconds pause;
    std::unique_ptr<VideoDecoder> decoder;
    /// The last frame shown, the one that the renderer may still draw, and the one being decoded.
    std::array<QImage, 3> bitmaps;
    QImage* bitmap = &bitmaps.front();
    qint64 framesShown = 0;
    Clock::Time pauseEnd;
    std::atomic<State> state = State::Decoding;
    AnimationTimer timer;
    std::jthread thread;
};
