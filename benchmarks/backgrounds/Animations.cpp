/*
 * Measures what the snow and the background video cost: blocks allocated, bytes that FFmpeg asks
 * for, processor time and frames drawn. The animations draw into a Stage, whose clock the
 * benchmarks move by hand, so that thousands of steps need no real waiting. The first two
 * benchmarks read the allocation counters right before and after such a run. The last one lets the
 * event loop drive snow and video together, in turn watched and unwatched.
 */
#include "ModInstallerData/controller/backgrounds/BinkPlayer.h"
#include "ModInstallerData/controller/extras/SnowSeason.h"
#include "UILibrary/items/Picture.h"
#include "benchmarks/backgrounds/Allocations.h"
#include "benchmarks/support/Bench.h"
#include "tests/support/TestClock.h"
#include "tools/samples/videos/LivingPicture.h"
#include "tools/samples/videos/VideoEncoder.h"

#include <QEventLoop>

#include <ctime>

using namespace std::chrono_literals;

namespace
{
constexpr int LoopFrames = 30;

/// A picture item as the windows have it, which counts the frames that it is given.
struct Stage : TestClock
{
    Picture Item;
    bool Watched = true;
    int Frames = 0;

    // The callbacks point to this stage, so it must stay in place and outlive what draws into it;
    // the benchmarks declare it first for that. Watched is read at each call, so a change reaches
    // animations that already run. Snow and video on one stage add to the same Frames.
    Screen Target()
    {
        const auto show = [this](const QImage& frame, const FrameChanges& changes) {
            Item.SetFrame(frame, changes, true);
            ++Frames;
        };
        const auto keep = [this](const QImage& frame) {
            Item.KeepFrame(frame, true);
            ++Frames;
        };
        return {.Show = show, .Keep = keep, .IsWatched = [this] { return Watched; }, .Now = Source().Now};
    }
};

QByteArray MenuVideo()
{
    const SampleGames::LivingPicture scene(QImage(":/KV5MI/Resources/Backgrounds/tx_mainmenu_kv5.jpg"), 0);
    // Encoded on the first call and kept for later ones. The positions run from 0 to 29/30; 1 is
    // left out, as the repeat begins at 0 again.
    static const QByteArray video =
        SampleGames::EncodeVideo(LoopFrames, [&](int index) { return scene.Frame(double(index) / LoopFrames); });
    return video;
}

void PlayFrames(BinkPlayer& player, Stage& stage, int count)
{
    for (int frame = 0; frame < count; ++frame)
    {
        stage.Now += 1s;
        player.Update();
        // No event loop runs here, so the decoding has to end on another thread. Waiting for it
        // keeps the clock from running ahead of the decoder.
        while (player.IsDecoding())
            std::this_thread::sleep_for(1ms);
    }
}

/// The seconds of processor time that all threads use while the event loop runs for a second and the stage's clock with
/// it.
double ProcessorTimeInASecond(Stage& stage)
{
    QEventLoop loop;
    QTimer clock;
    clock.callOnTimeout([&] { stage.Now += 250ms; });
    clock.start(250ms);
    QTimer::singleShot(1s, &loop, &QEventLoop::quit);
    // This counts the processor time of the whole process, so the time that the loop spends asleep
    // adds nothing.
    const std::clock_t start = std::clock();
    loop.exec();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}
} // namespace

KORVATH_BENCHMARK(SnowSteps, 1)
{
    Stage stage;
    SnowViewModel snow(stage.Target(), 3000, SnowSeason::LedgesOf(GameType::KVGT));
    for ([[maybe_unused]] auto round : state)
    {
        const Allocations before = Allocations::SoFar();
        for (int step = 0; step < 2000; ++step)
        {
            stage.Now += 100ms;
            snow.Update();
        }
        const Allocations after = Allocations::SoFar();
        // Snow that draws nothing would keep to the allocation limit too, so its pictures are
        // counted.
        Bench::Require(stage.Frames > 2000 / SnowViewModel::StepsPerPicture, "it snows");
        Bench::AtMost("2,000 snow steps allocate", after.Own - before.Own, 0, "blocks");
    }
}

KORVATH_BENCHMARK(VideoFrames, 1)
{
    constexpr int Frames = 120;
    Stage stage;
    BinkPlayer player(stage.Target(), 0s);
    player.Start(MenuVideo());
    // The decoder fills its pool of pictures during the first pass.
    PlayFrames(player, stage, 40);
    for ([[maybe_unused]] auto round : state)
    {
        // The 40 updates before went past the video's 30 frames, so the allocations of a first
        // pass are not in this difference.
        const Allocations before = Allocations::SoFar();
        PlayFrames(player, stage, Frames);
        const Allocations after = Allocations::SoFar();
        Bench::Require(stage.Frames > Frames, "the video plays");
        Bench::AtMost("120 video frames allocate", after.Own - before.Own, 0, "blocks");
        // It allocates every packet that it reads, but must reuse its pictures.
        const double kibPerFrame = (after.LibraryBytes - before.LibraryBytes) / 1024.0 / Frames;
        Bench::AtMost("FFmpeg's packets for a frame of 5,625 KiB", kibPerFrame, 5625 / 10.0, "KiB");

        // The clock jumps by 1 s while this thread sleeps and handles no events. Frames that had
        // piled up meanwhile would all arrive in the 300 ms of the loop.
        const int shown = stage.Frames;
        stage.Now += 1s;
        std::this_thread::sleep_for(1s);
        QEventLoop loop;
        QTimer::singleShot(300ms, &loop, &QEventLoop::quit);
        loop.exec();
        Bench::AtMost("video frames waiting after the UI thread stalled for 1 s", stage.Frames - shown, 1, "frames");
    }
}

KORVATH_BENCHMARK(UnwatchedAnimations, 3)
{
    Stage stage;
    SnowViewModel snow(stage.Target(), 3000, {});
    BinkPlayer player(stage.Target(), 0s);
    player.Start(MenuVideo());
    PlayFrames(player, stage, 3);
    Bench::Require(player.FramesShown() > 1, "the video plays");
    Bench::Timing watched, unwatched;
    int drawnUnwatched = 0;
    for ([[maybe_unused]] auto round : state)
    {
        stage.Watched = true;
        watched.Add(ProcessorTimeInASecond(stage));
        stage.Watched = false;
        // Read once Watched is off, so that a single frame drawn from here on exceeds the limit of
        // 0.
        const int shown = stage.Frames;
        unwatched.Add(ProcessorTimeInASecond(stage));
        drawnUnwatched += stage.Frames - shown;
    }
    Bench::Ratio("processor time of snow and video, unwatched", unwatched, 0.2, "watched", watched);
    Bench::AtMost("snow and video draw, unwatched", drawnUnwatched, 0, "frames");
}
