/*
 * Checks which background is chosen, how videos are read from their pack, and how BinkPlayer plays
 * them. The Video fixture runs a player against a TestScreen: the test moves the clock, calls
 * Update and reads the number of the frame from the picture itself. Decoding does not follow that
 * clock, so it is waited for before each step. Some files are built by hand here to reach the
 * formats and the damage that the made test videos do not have.
 */
#include "ModInstallerData/controller/backgrounds/BackgroundChoice.h"
#include "ModInstallerData/controller/backgrounds/BinkPlayer.h"
#include "ModInstallerDataCore/formats/StreamHelpers.h"
#include "ModInstallerDataCore/game/VideoPack.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "tests/services/backgrounds/TestScreen.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestVideo.h"
#include "tests/support/Waiting.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace
{
class Video : public testing::Test
{
protected:
    // May be called again within a test: emplace destroys the previous player first, while the
    // screen and the log carry on. The closing After(0ms) brings the first frame onto the screen
    // before the test goes on.
    void Start(const QByteArray& video, std::chrono::seconds pause = {}, std::optional<Screen> target = {})
    {
        player.emplace(target.value_or(screen.Target()), pause);
        player->Start(video);
        After(0ms);
    }

    /// The number of the frame that is on the screen after that much time.
    int After(std::chrono::milliseconds time)
    {
        // The wait comes before the clock moves, so that a frame which falls due is ready and the
        // result does not depend on the speed of the machine.
        EXPECT_TRUE(WaitUntil([&] { return !player->IsDecoding(); }));
        screen.Now += time;
        player->Update();
        return screen.Frame.isNull() ? -1 : TestVideo::NumberOf(screen.Frame, {5, 5});
    }

    // The times add up, each counting from the step before it.
    std::vector<int> AfterEach(const std::vector<std::chrono::milliseconds>& times)
    {
        std::vector<int> frames;
        frames.reserve(times.size());
        for (const auto time : times)
            frames.push_back(After(time));
        return frames;
    }

    // Members are destroyed from the last to the first, so the player goes before the screen that
    // its callbacks point to.
    TestProgramFolder program;
    TestScreen screen;
    std::optional<BinkPlayer> player;
};

/// A file of `frames` empty frames in the Bink container, whose signature tells the two formats apart.
QByteArray BinkFile(const QByteArray& signature, quint32 frames = 2)
{
    // The signature and ten values of four bytes make 44 bytes, followed by a table with one
    // offset per frame and one for the end. For two frames the table ends at 44 + 12 = 56.
    const quint32 tableEnd = 44 + 4 * (frames + 1);
    constexpr quint32 FrameSize = 256;
    ByteWriter file;
    file.Bytes(signature);
    // The first value is the size of the file without its first 8 bytes: for two frames 56 + 512 -
    // 8 = 560.
    for (const quint32 value :
         {tableEnd + frames * FrameSize - 8, frames, FrameSize, frames, 16u, 16u, 15u, 1u, 0u, 0u})
        file.Value(value);
    // The lowest bit of an offset marks a key frame, which is free to use as the offsets are even.
    // Two frames give 57, 312 and 568, the last being the end of the file.
    for (quint32 frame = 0; frame <= frames; ++frame)
        file.Value((tableEnd + frame * FrameSize) | (frame == 0));
    return file.Data + QByteArray(frames * FrameSize, 0);
}
} // namespace

TEST(BackgroundChoice, RotatesOrHoldsOnAndTakesTheFirstForAPositionThatIsNotThere)
{
    // Each row is setting, position and next setting, for four backgrounds. Below 100 the choice
    // rotates: 3 shows position 3 and stores 4, which then finds no such position and starts over
    // at 0. From 100 on it holds: 102 stays at position 2, while 104 names a fifth that is not
    // there and falls back to 100.
    const std::array<int, 3> cases[] = {{0, 0, 1},  {3, 3, 4},     {4, 0, 1},     {7, 0, 1},
                                        {-1, 0, 1}, {102, 2, 102}, {104, 0, 100}, {INT_MIN, 0, 1}};
    for (const auto [setting, position, next] : cases)
    {
        EXPECT_EQ(BackgroundChoice::Of(setting, 4).Position, position) << setting;
        EXPECT_EQ(BackgroundChoice::Of(setting, 4).NextSetting, next) << setting;
    }
}

TEST(VideoPack, ReadsItsEntriesAndRefusesWhatLiesOutsideTheFile)
{
    const TestFolder folder;
    const QByteArray pack = VideoPack::Serialize({"abc", "de"});
    // Each entry is an offset and a size, with the low byte first. Two entries take 16 bytes, so
    // "abc" lies at 16 with 3 bytes and "de" at 19 with 2.
    EXPECT_EQ(pack, QByteArray::fromHex("10000000 03000000 13000000 02000000") + "abcde");
    EXPECT_EQ(VideoPack::Read(folder.Write("pack", pack), 1), "de");

    EXPECT_THROW(VideoPack::Read(folder.Path("pack"), 2), FormatError);
    // In turn: a size far beyond the file, an offset whose sum with the size would wrap round to 1
    // in 32 bits, one byte past the end of an 8-byte file, and an entry that is itself cut off.
    for (const char* entry : {"08000000 ffffffff", "ffffffff 02000000", "08000000 01000000", "0800"})
        EXPECT_THROW(VideoPack::Read(folder.Write("pack", QByteArray::fromHex(entry)), 0), FormatError) << entry;
}

TEST_F(Video, ShowsEachFrameWhenItIsDueAndLoops)
{
    Start(TestVideo::Make(4));
    // The next frame falls due between 60 and 70 ms after the one before, so the first 60 ms still
    // show frame 0 and the 10 ms after them bring frame 1.
    EXPECT_THAT(AfterEach({0ms, 60ms, 10ms, 70ms, 70ms, 70ms, 70ms}), ElementsAre(0, 0, 1, 2, 3, 0, 1));
    // A long gap is not caught up on.
    EXPECT_THAT(AfterEach({1h, 0ms, 70ms}), ElementsAre(2, 2, 3));
}

TEST_F(Video, NeverWritesIntoAFrameThatTheScreenStillHolds)
{
    // The window holds on to the last two frames at most; this screen to all of them.
    std::vector<std::pair<QImage, int>> kept;
    Screen target = screen.Target();
    // The copied QImage shares its pixels with the player's frame. The number is noted on arrival,
    // so a later write into the same buffer would show as a different number in the loop at the
    // end.
    target.Keep = [&](const QImage& frame) {
        kept.emplace_back(frame, TestVideo::NumberOf(frame, {5, 5}));
        screen.Frame = frame;
    };
    Start(TestVideo::Make(4), {}, target);
    EXPECT_THAT(AfterEach(std::vector(9, 70ms)), ElementsAre(1, 2, 3, 0, 1, 2, 3, 0, 1));
    // One frame from Start and nine from the steps.
    ASSERT_EQ(kept.size(), 10);
    for (const auto& [frame, number] : kept)
        EXPECT_EQ(TestVideo::NumberOf(frame, {5, 5}), number);
}

TEST_F(Video, ShowsItsFirstFrameAndThenRestsWhileNobodyWatches)
{
    screen.Watched = false;
    Start(TestVideo::Make(4));
    EXPECT_THAT(AfterEach({1s, 1s}), ElementsAre(0, 0));
    screen.Watched = true;
    // Frame 1 was long due, so it comes without any further time, and the two seconds are not
    // skipped over.
    EXPECT_EQ(After(0ms), 1);
}

TEST_F(Video, KeepsItsTransparencyAndPausesAfterEachPass)
{
    Start(TestVideo::Make(3, 128), 30s);
    // The pause of 30 seconds counts from the last frame: after 29 seconds frame 2 still stands,
    // and one second more brings frame 0.
    EXPECT_THAT(AfterEach({1s, 1s, 29s, 1s, 1s, 1s, 1s}), ElementsAre(1, 2, 2, 0, 1, 2, 2));
    EXPECT_EQ(qAlpha(screen.Frame.pixel(5, 5)), 128);
    // As the renderer takes it without converting it.
    EXPECT_EQ(screen.Frame.format(), QImage::Format_ARGB32_Premultiplied);
}

TEST_F(Video, KnowsTheFirstBinkFormat)
{
    const VideoHeader header = VideoDecoder::Open(BinkFile("BIKi", 3))->Header();
    EXPECT_EQ(header.Width, 16);
    EXPECT_EQ(header.Frames, 3);
}

TEST_F(Video, WhatCannotBeOpenedIsLoggedAndShowsNothing)
{
    // The playlist names a video that exists and would play, so it fails only if the player
    // refuses to follow a file to another one.
    const QByteArray playlist = "ffconcat version 1.0\nfile " + program.Write("a.mkv", TestVideo::Make(2)).toUtf8();
    int failures = 0;
    for (const QByteArray& video : {QByteArray("no video"), BinkFile("KB2g"), playlist})
    {
        Start(video);
        EXPECT_TRUE(player->HasFailed());
        EXPECT_EQ(program.Log().count("the video: "), ++failures);
    }
    EXPECT_EQ(screen.FramesShown, 0);
}

TEST_F(Video, ACutOffFilePlaysWhatItHasOrFails)
{
    const QByteArray whole = TestVideo::Make(8);
    int played = 0;
    // Cuts the file shorter by 41 bytes each time, through the frames and down into the header.
    for (qsizetype length = whole.size() - 1; length > 0; length -= 41)
    {
        Start(whole.left(length));
        AfterEach(std::vector(10, 70ms));
        played += !player->HasFailed();
        // A player that did not fail has shown one frame at the start and one for each of the ten
        // steps, looping over however few frames are left.
        EXPECT_TRUE(player->HasFailed() || player->FramesShown() == 11) << length;
    }
    EXPECT_GT(played, 1);
}
