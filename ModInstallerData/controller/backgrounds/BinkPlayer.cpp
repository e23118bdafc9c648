/*
 * Passes one frame at a time between a decoding thread and the UI thread, with the atomic state
 * saying whose turn it is. DecodeFrames fills the bitmap, sets FrameReady and sleeps. Update,
 * called by the timer, shows that bitmap, picks another one and sets Decoding, which wakes the
 * thread for the next frame.
 */
#include "ModInstallerData/controller/backgrounds/BinkPlayer.h"

#include "ModInstallerDataCore/formats/Logging.h"

#include <algorithm>

namespace
{
constexpr std::chrono::milliseconds PollInterval(33);
constexpr QRgb Blank = 0xFE000000;
} // namespace

BinkPlayer::BinkPlayer(Screen screen, std::chrono::seconds pause) : screen(std::move(screen)), pause(pause) {}

BinkPlayer::~BinkPlayer()
{
    // Wakes the thread if it sleeps on FrameReady, so that it leaves its loop. The jthread is the
    // last member and is therefore joined before the decoder and the bitmaps go.
    SetState(State::Stopping);
}

void BinkPlayer::Start(QByteArray video)
{
    thread = std::jthread(&BinkPlayer::DecodeFrames, this, std::move(video));
    timer.Start(screen, PollInterval, [this] { Update(); });
}

void BinkPlayer::Update()
{
    if (HasFailed())
        timer.Stop();
    if (state != State::FrameReady)
        return;
    // The first frame takes the picture's place even while nobody watches.
    const Clock::Time now = screen.Now();
    if (framesShown > 0 && (!screen.IsWatched() || now < pauseEnd || decoder->Wait(now)))
        return;

    screen.Keep(*bitmap);
    decoder->NextFrame(now);
    // With 100 frames in the header, a pause begins after frames 100, 200 and so on. The lower
    // bound of 1 avoids a division by zero.
    if (++framesShown % std::max(decoder->Header().Frames, 1) == 0)
        pauseEnd = now + pause;
    bitmap = &FreeBitmap();
    // Comes last, because from here on the decoder and the bitmap belong to the thread.
    SetState(State::Decoding);
}

void BinkPlayer::DecodeFrames(QByteArray video)
{
    try
    {
        OpenVideo(std::move(video));
        while (state == State::Decoding)
        {
            decoder->DoFrame();
            decoder->CopyToBuffer(*bitmap);
            // The exchange fails if the destructor has set Stopping meanwhile. A plain store would
            // overwrite that, and the thread would sleep while the destructor waits for it.
            if (State expected = State::Decoding; state.compare_exchange_strong(expected, State::FrameReady))
                state.wait(State::FrameReady);
        }
    }
    catch (const std::exception&)
    {
        Logging::WriteCaught();
        state = State::Failed;
    }
}

void BinkPlayer::OpenVideo(QByteArray video)
{
    decoder = VideoDecoder::Open(std::move(video));
    decoder->SetWillLoop(true);
    const VideoHeader header = decoder->Header();
    *bitmap = QImage(header.Width, header.Height,
                     header.HasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    bitmap->fill(Blank);
}

QImage& BinkPlayer::FreeBitmap()
{
    const auto free = std::ranges::find_if(
        bitmaps, [this](const QImage& other) { return &other != bitmap && (other.isNull() || other.isDetached()); });
    // A screen that holds on to older frames keeps them as they are.
    QImage& next = free != bitmaps.end() ? *free : bitmaps[(bitmap - bitmaps.data() + 1) % bitmaps.size()];
    // A null image does not count as detached either, so this also allocates the bitmaps that have
    // not been used yet.
    if (!next.isDetached())
        next = QImage(bitmap->size(), bitmap->format());
    // The renderer may have let go of the bitmap on its own thread, after its last look at the pixels.
    std::atomic_thread_fence(std::memory_order_acquire);
    return next;
}

void BinkPlayer::SetState(State next)
{
    state = next;
    state.notify_one();
}
