/*
 * Checks the falling snow and the countdown without a real window or real time. A TestScreen
 * receives the pictures and holds the clock, so a test moves the time by hand and then calls
 * Update. Where only the movement of the flakes matters, Step drives them directly instead. The
 * results are judged by counting opaque pixels in chosen areas and by comparing the model's own
 * bitmap with what the screen was given.
 */
#include "ModInstallerData/controller/extras/Countdown.h"
#include "ModInstallerData/controller/extras/SnowSeason.h"
#include "tests/services/backgrounds/TestScreen.h"
#include "tests/support/Printers.h"

using namespace std::chrono_literals;

namespace
{
// Counts the pixels with full alpha. QRect's bottom() and right() still belong to the area, hence
// the <= in both loops: QRect(30, 44, 250, 1) covers x from 30 to 279 in the single row 44.
int OpaquePixels(const QImage& bitmap, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qAlpha(bitmap.pixel(x, y)) == 255;
    return count;
}

// Goes past Update, so neither the clock nor the question whether anybody watches plays a part in
// these steps.
void Step(SnowViewModel& snow, int steps)
{
    for (int step = 0; step < steps; ++step)
        snow.MoveFlakes();
}
} // namespace

TEST(Snow, TheDayAndTheSettingDecideHowMuchFalls)
{
    // Each row is setting, month, day and the flakes expected. With 1 the date decides: nothing on
    // December 19, 1000 flakes on the 20th, 3000 on the 24th and nothing again on January 1. A
    // setting of 0 turns the snow off even on the 24th, while 3000 is itself the number of flakes,
    // in July too.
    const std::array<int, 4> cases[] = {{1, 12, 19, 0},    {1, 12, 20, 1000},  {1, 12, 22, 2000},   {1, 12, 24, 3000},
                                        {7, 12, 28, 1000}, {1, 12, 31, 3000},  {1, 1, 1, 0},        {1, 11, 24, 0},
                                        {0, 12, 24, 0},    {3000, 7, 1, 3000}, {3000, 12, 20, 3000}};
    for (const auto [setting, month, day, flakes] : cases)
        EXPECT_EQ(SnowSeason::FlakeCount(setting, {2024, month, day}), flakes) << setting << ' ' << month << '-' << day;
}

TEST(Snow, SettlesOnTheLedgesAndIsClearedEveryTwoMinutes)
{
    TestScreen screen;
    SnowViewModel snow(screen.Target(), 3000, SnowSeason::LedgesOf(GameType::KVGT));
    const QImage bare = snow.Bitmap().copy();
    // Before any flake has fallen only the ledges and the ground are opaque: 843 + 4000 + 800 =
    // 5643 pixels.
    EXPECT_EQ(OpaquePixels(bare, bare.rect()), 281 * 3 + 800 * 5 + 800);
    // One row just above the high ledge, the same row further right where nothing can hold the
    // snow, and a row across the whole width for the band.
    const QRect onLedge(30, 44, 250, 1), besideLedge(400, 44, 250, 1), onBand(0, 424, 800, 1);

    Step(snow, 3000);
    // At 119 seconds the snow must still lie, and one second later it must be gone, which pins the
    // clearing to the 120th second.
    screen.Now += 119s;
    snow.Update();
    EXPECT_GT(OpaquePixels(screen.Frame, onLedge), 200);
    EXPECT_GT(OpaquePixels(screen.Frame, onBand), 400);
    EXPECT_EQ(OpaquePixels(screen.Frame, besideLedge), 0);

    screen.Now += 1s;
    snow.Update();
    EXPECT_LT(OpaquePixels(screen.Frame, onLedge), 50);
    // Clearing takes the snow but not the ledge, which is still opaque black two rows below the
    // row that was counted.
    EXPECT_EQ(screen.Frame.pixel(150, 46), 0xFF000000);
}

TEST(Snow, RestsWhileNobodyWatches)
{
    TestScreen screen;
    SnowViewModel snow(screen.Target(), 1000, {});
    screen.Watched = false;
    for (int i = 0; i < 10; ++i)
        snow.Update();
    // The one frame comes from the construction, when the screen was still watched. The equal
    // bitmaps below show that the flakes stood still too, and were not just moved unseen.
    EXPECT_EQ(screen.FramesShown, 1);
    EXPECT_EQ(snow.Bitmap(), screen.Frame);
}

TEST(Snow, StepsEvery10MsAndShowsEveryFourthStepAndEachClearing)
{
    TestScreen screen;
    SnowViewModel snow(screen.Target(), 1000, {});
    const int shownByConstruction = screen.FramesShown;
    // The first step is shown, and then every fourth.
    for (int i = 0; i < 29; ++i)
        snow.Update();
    // Updates 1, 5, 9 and so on up to 29 are shown, which makes 8.
    EXPECT_EQ(screen.FramesShown - shownByConstruction, 8);
    EXPECT_EQ(snow.Bitmap(), screen.Frame);
    // The pictures name the pixels that changed, also where flakes settle.
    for (int i = 0; i < 3000; ++i)
        snow.Update();
    EXPECT_GT(OpaquePixels(snow.Bitmap(), QRect(0, 0, 800, 449)), 100);
    EXPECT_EQ(snow.Bitmap(), screen.Frame);

    screen.Now += 120s;
    snow.Update();
    // After 3029 updates the shown ones are 1, 5, ... 3029, that is 758. Update 3030 would not
    // have its turn, but it clears the snow and is therefore shown as well, which makes 759.
    EXPECT_EQ(screen.FramesShown - shownByConstruction, 759);
    EXPECT_EQ(snow.Bitmap(), screen.Frame);
}

// In the two minutes before it is cleared, the snow heaps up on each ledge as high as the ledge bears and no higher:
// on the high ledge, and on the band near the foot, below that ledge.
TEST(Snow, HeapsUpToWhatEachLedgeBears)
{
    TestScreen screen;
    const std::vector<Ledge> ledges = SnowSeason::LedgesOf(GameType::KVGT);
    SnowViewModel snow(screen.Target(), 3000, ledges);
    // At 10 ms a step, 12,000 steps are the two minutes between clearings.
    Step(snow, 12'000);
    const QRect high = ledges.at(0).HeapArea(), band = ledges.at(1).HeapArea();
    const QRect aboveTheHigh(high.left(), 0, high.width(), high.top());
    const int belowTheHigh = ledges.at(0).Area().bottom() + 1;
    // Starts under the high ledge, because the snow lying on that one would otherwise be counted
    // as snow above the band's heap.
    const QRect aboveTheBand(0, belowTheHigh, 800, band.top() - belowTheHigh);
    for (const auto& [heap, above] : {std::pair{high, aboveTheHigh}, std::pair{band, aboveTheBand}})
    {
        EXPECT_EQ(OpaquePixels(snow.Bitmap(), above), 0) << heap.top();
        // Only the middle 40 pixels of the top row are asked for, so the heap need not reach its
        // full height at its ends.
        const QRect heapsTop(heap.center().x() - 20, heap.top(), 40, 1);
        EXPECT_GT(OpaquePixels(snow.Bitmap(), heapsTop), 30) << heap.top();
    }
}

// Never cleared, the snow on a high ledge grows up to the top row. The last ledge is a hole in the ground.
// AddressSanitizer sees any pixel outside the bitmap.
TEST(Snow, StaysInsideTheBitmapAtEveryEdge)
{
    TestScreen screen;
    // The positions include 0 and 1, the very edges, and with 3 and -2 also a place beyond the
    // picture.
    const std::vector<Ledge> ledges = {
        {0, 0, 30, 3}, {1, 0.05, 200, 1}, {1, 1, 20, 20}, {3, -2, 5, 5}, {0.2, 1, 40, 0, Ledge::Unbounded, 0}};
    SnowViewModel snow(screen.Target(), 3000, ledges);
    Step(snow, 100'000);
    EXPECT_GT(OpaquePixels(snow.Bitmap(), QRect(700, 1, 100, 1)), 20);
}

TEST(Countdown, ShowsItsSecondsOnlyInTheLastFourMinutes)
{
    // The time reaches zero after 6510 seconds, or 108:30. At 31 seconds 107:59 is left and reads
    // "107 00", and at 6269 seconds 4:01 reads "004 00". At 6271 seconds 3:59 is left and the
    // seconds appear. It turns urgent at 59 seconds left, stays at zero from 6510 to 6514, and has
    // run out at 6515.
    const struct
    {
        std::chrono::seconds Elapsed;
        QString Display;
        bool Urgent, RunOut;
    } cases[] = {{0s, "108 00", false, false},    {31s, "107 00", false, false},   {6269s, "004 00", false, false},
                 {6271s, "003 59", false, false}, {6450s, "001 00", false, false}, {6451s, "000 59", true, false},
                 {6514s, "000 00", true, false},  {6515s, "000 00", true, true}};
    for (const auto& [elapsed, display, urgent, runOut] : cases)
    {
        const Countdown countdown = Countdown::After(elapsed);
        EXPECT_EQ(countdown.Display(), display);
        EXPECT_EQ(countdown.IsUrgent(), urgent) << elapsed.count();
        EXPECT_EQ(countdown.HasRunOut(), runOut) << elapsed.count();
    }
}
