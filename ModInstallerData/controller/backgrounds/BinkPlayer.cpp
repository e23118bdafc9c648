#include "ModInstallerData/controller/backgrounds/BinkPlayer.h"

#include "ModInstallerDataCore/formats/Logging.h"

namespace
{
constexpr std::chrono::milliseconds PollInterval(33);
constexpr QRgb Blank = 0xFE000000;
} // namespace

BinkPlayer::BinkPlayer(Screen screen, std::chrono::seconds pause) : screen(std::move(screen)), pause(pause) {}

BinkPlayer::~BinkPlayer()
{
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

    screen.Show(bitmap);
    decoder->NextFrame(now);
    if (++framesShown % std::max(decoder->Header().Frames, 1) == 0)
        pauseEnd = now + pause;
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
            decoder->CopyToBuffer(bitmap);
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
    bitmap = QImage(header.Width, header.Height, header.HasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    bitmap.fill(Blank);
}

void BinkPlayer::SetState(State next)
{
    state = next;
    state.notify_one();
}
