#pragma once

#include "ModInstallerData/controller/backgrounds/AnimationTimer.h"
#include "ModInstallerData/controller/backgrounds/VideoDecoder.h"

#include <QImage>

#include <atomic>
#include <thread>

/// Plays a video over and over. A thread of its own decodes one frame ahead into the one bitmap, and goes on only when
/// that frame has been shown, so frames cannot pile up. A failure is logged and leaves the screen as it is.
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
    /// The decoder and the bitmap belong to the thread while it is `Decoding`, and otherwise to the UI thread.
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

    const Screen screen;
    const std::chrono::seconds pause;
    std::unique_ptr<VideoDecoder> decoder;
    QImage bitmap;
    qint64 framesShown = 0;
    Clock::Time pauseEnd;
    std::atomic<State> state = State::Decoding;
    AnimationTimer timer;
    std::jthread thread;
};
