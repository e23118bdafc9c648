/*
 * Checks what the window paints behind its controls: still pictures, the videos that take their
 * place and falling snow, and also the loading dialog and the countdown. A test puts the video and
 * the settings in place before the start that is to use them, then moves the clock in Time.Now by
 * hand. A frame then appears through the player's own timer or through a direct call of Update,
 * and is recognised by what the item paints. SampleVideos takes the same path with the sample
 * tool's videos, whole or cut in half.
 */
#include "ModInstallerData/controller/backgrounds/BinkPlayer.h"
#include "ModInstallerData/controller/extras/SnowViewModel.h"
#include "ModInstallerDataCore/game/Archive.h"
#include "ModInstallerDataCore/game/GameFolder.h"
#include "ModInstallerDataCore/game/MenuScene.h"
#include "ModInstallerDataCore/game/VideoPack.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "UILibrary/items/Picture.h"
#include "tests/support/Installation.h"
#include "tests/support/TestVideo.h"
#include "tests/window/harness/EditionTest.h"
#include "tools/samples/videos/SampleVideos.h"

#include <QPainter>

using namespace std::chrono_literals;

namespace
{
class Backgrounds : public EditionTest
{
protected:
    using EditionTest::EditionTest;

    QString SettingsFile() const { return edition.SettingsName() + ".xml"; }

    // The number selects the scene: 14 shows scenes[14], while 102 shows scenes[2] and keeps it
    // for later starts. `further` is XML that goes in as it stands, beside the other settings.
    void StartWith(int backgroundImage, const QString& further = {})
    {
        const QString settings = "<Settings><BackgroundImage>%1</BackgroundImage>%2<ZipPairs/></Settings>";
        Game.Program.Write(SettingsFile(), settings.arg(backgroundImage).arg(further).toUtf8());
        Start();
    }

    void AddVideo(int position, const QByteArray& video) const
    {
        const MenuScene& scene = scenes[position];
        if (scene.PackIndex)
        {
            // Empty entries fill the places before the video, so with a PackIndex of 2 it becomes
            // the third entry. The pack is written anew, which drops any video that was added to
            // it before.
            Game.Program.Write(PackName(), VideoPack::Serialize(QByteArrayList(*scene.PackIndex) << video));
            return;
        }
        const QString index = GameFolder(edition, Game.Location.Root).Archive(scene.Archive);
        // The archive's folder need not exist in the test's game yet.
        Platform::CreateFolder(Platform::FolderOf(index));
        CreateArchive(edition, index, {{scene.GamePath, video}});
    }

    /// In the program folder.
    QString PackName() const { return VideoPack::NameOf(edition).replace('\\', '/'); }

    // The path of qrc:/a.png is /a.png, and the colon makes it :/a.png, the form in which the
    // scenes name their pictures.
    QString ShownPicture() const { return ':' + Item("backgroundImage")->property("source").toUrl().path(); }

    // Paints the item by itself, so nothing that lies over it in the window gets into the image,
    // and an inactive window makes no difference. The item must be a Picture.
    QImage Painted(const QString& name) const
    {
        QImage image(Item(name)->size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        qobject_cast<Picture*>(Item(name))->paint(&painter);
        return image;
    }

    int ShownFrame() const { return TestVideo::NumberOf(Painted("backgroundImage"), {100, 100}); }

    /// Waits until the next frame is decoded, and shows it once its time has come.
    QImage FrameAfter(std::chrono::seconds time)
    {
        // Moving the clock while a frame is still being decoded would make the result depend on
        // the decoder's speed.
        Await("the decoder", [&] { return !Controller().VideoPlayer->IsDecoding(); });
        Time.Now += time;
        // The direct call saves waiting for the player's timer in real time.
        Controller().VideoPlayer->Update();
        return Painted("backgroundImage");
    }

    void AwaitVideo() const
    {
        // This must be a reference: the player may not exist yet when the wait begins, and the
        // lambda has to see it appear. A failure ends the wait as well, so a test that needs
        // frames has to check HasFailed itself.
        const auto& player = Controller().VideoPlayer;
        Await("the video", [&] { return player && (player->FramesShown() > 0 || player->HasFailed()); });
    }

    /// A minute later, which is longer than any pause.
    int NextFrame() { return TestVideo::NumberOf(FrameAfter(1min), {100, 100}); }

    const Edition& edition = Edition::Of(GetParam());
    const std::vector<MenuScene> scenes = MenuScene::AllOf(GetParam());
};

using BackgroundRules = Backgrounds;

/// The game and the video pack as the sample tool makes them, with the videos of their backgrounds, of which only
/// `kept` is left.
class SampleVideos : public Backgrounds
{
protected:
    // The two kinds of video are cut at different moments: one in an archive before the base class
    // receives the contents, the pack once it has been written to disk. With `kept` at 1 both stay
    // whole.
    explicit SampleVideos(double kept = 1) : Backgrounds(ContentsWithVideos(kept))
    {
        SampleGames::MakeVideoPack(GetParam(), Game.Program.Path());
        if (QFile pack(Game.Program.Path(PackName())); kept < 1 && pack.exists())
            pack.resize(static_cast<qint64>(pack.size() * kept));
    }

    // Static, because its result is an argument for the base class, at a time when no member
    // exists yet.
    static SampleGames::GameContents ContentsWithVideos(double kept)
    {
        SampleGames::GameContents contents = SampleGames::StandardContents(GetParam());
        SampleGames::AddMenuVideos(contents);
        if (const MenuScene scene = MenuScene::AllOf(GetParam()).front(); !scene.Archive.isEmpty())
        {
            // AddMenuVideos has to come first, since it puts in the video that is shortened here.
            // At 0.5 a video of 1000 bytes keeps its first 500.
            QByteArray& video = contents.Archives[scene.Archive][scene.GamePath];
            video.truncate(static_cast<qsizetype>(video.size() * kept));
        }
        return contents;
    }

    /// The video of the first background, where the program finds it.
    QByteArray FirstVideo() const
    {
        // Reads from the installed game, so a cut video comes back cut. With half a pack there is
        // no whole entry to read, and CutSampleVideos calls this for archives alone.
        const MenuScene& scene = scenes.front();
        if (scene.PackIndex)
            return VideoPack::Read(Game.Program.Path(PackName()), *scene.PackIndex);
        return Game.ReadGameFile(scene.GamePath, scene.Archive);
    }
};

class CutSampleVideos : public SampleVideos
{
protected:
    CutSampleVideos() : SampleVideos(0.5) {}
};
} // namespace

TEST(MenuScenes, EveryEditionHasItsPicturesAndVideos)
{
    const std::tuple<GameType, int, int> cases[] = {
        {GameType::KV2, 0, 1},  {GameType::KV3, 4, 3},    {GameType::KV4, 4, 4}, {GameType::KVO, 1, 1},
        {GameType::KV5, 15, 9}, {GameType::KVGT, 15, 15}, {GameType::KV6, 1, 1}};
    // The bindings are copies of the expected numbers and are counted down, one for each picture
    // or video found. Zero at the end means an exact match; a positive rest means too few and a
    // negative one too many.
    for (auto [game, pictures, videos] : cases)
    {
        for (const MenuScene& scene : MenuScene::AllOf(game))
        {
            pictures -= QFile::exists(scene.Picture);
            videos -= scene.PackIndex || !scene.GamePath.isEmpty();
        }
        EXPECT_EQ(pictures, 0) << Edition::Of(game).Code.toStdString();
        EXPECT_EQ(videos, 0) << Edition::Of(game).Code.toStdString();
    }
}

TEST_P(Backgrounds, AVideoOfTheGameTakesThePicturesPlaceAndLoops)
{
    AddVideo(0, TestVideo::Make(3));
    // No scene has the position -7, and the first one is used instead.
    StartWith(-7);
    AwaitVideo();
    EXPECT_EQ(ShownFrame(), 0);

    // This one step is left to the player's timer, to show that it runs; NextFrame calls Update
    // itself. After frame 2 of three the count begins again at 0.
    Time.Now += 1s;
    Await("the timer to bring the second frame", [&] { return ShownFrame() == 1; });
    EXPECT_EQ(NextFrame(), 2);
    EXPECT_EQ(NextFrame(), 0);
    Controller().LoadSettings(true);
    EXPECT_EQ(ShownFrame(), 0);
}

TEST_P(Backgrounds, SnowLiesOnTheLedgeAtChristmas)
{
    Time.Today = {2024, 12, 24};
    Game.AddSampleMods();
    Start();
    ASSERT_TRUE(Controller().Snow);
    // Moving the flakes directly packs a long snowfall into a moment.
    for (int step = 0; step < 6000; ++step)
        Controller().Snow->MoveFlakes();
    Await("snow on the ledge", [&] {
        const QImage snow = Painted("snow");
        int white = 0;
        // Looks down one column at the top of the snow. Painted starts from transparent pixels,
        // whose gray value is 0, so only what the snow paints can count, and a few light pixels
        // from passing flakes are not enough.
        for (int y = 0; y < 110; ++y)
            white += qGray(snow.pixel(300, y)) > 200;
        return white > 10;
    });
    Screenshot("snow");
}

FOR_EVERY_EDITION(Backgrounds);

TEST_P(BackgroundRules, ThePictureMovesOnWithEveryStartUnlessItIsFixed)
{
    StartWith(14);
    EXPECT_EQ(ShownPicture(), scenes[14].Picture);
    EXPECT_FALSE(Controller().Snow);
    // The position goes up by one with each start and wraps around: 14, then 0, then 1.
    for (const int position : {0, 1})
    {
        Close();
        Start();
        EXPECT_EQ(ShownPicture(), scenes[position].Picture);
    }

    // The third picture has no video, and the first one's does not stand in for it.
    AddVideo(0, TestVideo::Make(3));
    StartWith(102);
    EXPECT_EQ(ShownPicture(), scenes[2].Picture);
    // Without waiting for this to finish, the check below could pass merely because the player had
    // not been made yet.
    QCoro::waitFor(Controller().RandomBackgroundVideo());
    EXPECT_FALSE(Controller().VideoPlayer);
    Close();
    // The number is saved unchanged, where an unfixed one would have moved on.
    EXPECT_THAT(Game.Program.Read(SettingsFile()), HasText("<BackgroundImage>102<"));
}

TEST_P(BackgroundRules, VideoAndSnowRestInAnInactiveWindowAndBehindALoadingDialog)
{
    AddVideo(10, TestVideo::Make(8));
    StartWith(110, "<SnowEE>3000</SnowEE>");
    AwaitVideo();
    // Gives both the video and the snow a reason to move, the video by a whole minute, and expects
    // neither to. The bitmap is a deep copy, so later drawing cannot alter what it is compared
    // with.
    const auto expectRest = [&] {
        const int frame = ShownFrame();
        const QImage snow = Controller().Snow->Bitmap().copy();
        Controller().Snow->Update();
        EXPECT_EQ(NextFrame(), frame);
        EXPECT_EQ(Controller().Snow->Bitmap(), snow);
    };

    QWindow other;
    other.show();
    other.requestActivate();
    Await("another window to be active", [&] { return !Window->isActive(); });
    expectRest();
    Window->requestActivate();
    // The clock stands still except for the minute that expectRest adds, so just one more frame is
    // due: number 1 here and number 2 after the dialog.
    Await("the video to go on", [&] { return ShownFrame() == 1; });

    Controller().ShowLoading(Text::ErrorTitle, Text::Ok);
    Await("the loading dialog", [] { return MainClass::LoadingDialogOpen.load(); });
    expectRest();
    Controller().HideDialog();
    Await("the video to go on", [&] { return ShownFrame() == 2; });
}

TEST_P(BackgroundRules, ThePictureStaysWhenTheVideoIsUnwantedOrCutOff)
{
    AddVideo(0, TestVideo::Make(3));
    StartWith(0, "<UseBgVideo>false</UseBgVideo>");
    QCoro::waitFor(Controller().RandomBackgroundVideo());
    EXPECT_FALSE(Controller().VideoPlayer);
    // Serves as the pattern for the second half, where a video is wanted but cannot be played.
    const QImage picture = Painted("backgroundImage");

    // The first 300 bytes are not enough to show a frame, so the wait below is to end through
    // HasFailed.
    AddVideo(0, TestVideo::Make(3).left(300));
    StartWith(0);
    AwaitVideo();
    EXPECT_EQ(Painted("backgroundImage"), picture);
    EXPECT_THAT(Game.Program.Log(), HasText(" the video: "));
}

TEST_P(BackgroundRules, TheLoadingDialogGoesThroughTheEditionsTexts)
{
    Start();
    Controller().ShowLoading(Text::ErrorTitle, Text::Ok);
    Await("the loading dialog", [] { return MainClass::LoadingDialogOpen.load(); });
    // Calls the tick directly instead of waiting for the timer. The angle brackets in the
    // comparison make sure that the dialog shows a whole text of the list and not a part of one.
    Window->dialog.dispatcherTimer2_Tick();
    EXPECT_THAT(Platform::ReadFile(KORVATH_SOURCE_DIR "/data/config.xml"),
                HasText("<LoadingText>" + TextOf("dialog_desc") + '<'));
    QCoro::waitFor(Controller().HideDialog());
}

TEST_P(BackgroundRules, TheCountdownStartsOnItsTriggerIsSetBackAndEndsTheProcess)
{
    const QString trigger = "mind the lights";
    WriteInstallation(Game.Program, {{"CountdownTrigger", trigger}});
    const auto awaitHeader = [&](const QString& text) {
        Await("the header " + text, [&] { return TextOf("langEntryHeader") == text; });
    };
    Start();
    Click("search_input");
    Type(trigger);
    Await("the greeting", [&] { return TextOf("dialog_header").toLower() == "easter egg"; });
    Click("button_ok");
    awaitHeader("108 00");
    AwaitIdle();

    Time.Now += 6460s;
    // After 6460 seconds 50 are left, so the countdown takes 6510 in all, and the 6515 used
    // further down lie past its end.
    awaitHeader("000 50");
    EXPECT_TRUE(Window->flags().testFlag(Qt::WindowStaysOnTopHint));
    Screenshot("countdown");

    Click("search_input");
    Type(trigger);
    awaitHeader("108 00");
    EXPECT_FALSE(Window->dialog.IsOpen());
    EXPECT_FALSE(Window->flags().testFlag(Qt::WindowStaysOnTopHint));
    // The field must have let go of the trigger, or typing it again would not start from an empty
    // field.
    EXPECT_NE(TextOf("search_input"), trigger);

    // The forked process has none of the window's threads, so it runs no event loop.
    const auto runOut = [&] {
        Time.Now += 6515s;
        Controller().EasterEggLost_Tick();
    };
    // The statement runs in a child process, so neither the moved clock nor the exit reaches this
    // one, and the test can still close its window.
    EXPECT_EXIT(runOut(), testing::ExitedWithCode(255), "");
}

// The rules use positions up to 14, so they need an edition with a list as long as KV5's.
FOR_EDITIONS(BackgroundRules, GameType::KV5);

// KV2's beetle walks across a corner of the notebook and rests for half a minute; KVO's scene comes from its pack.
TEST_P(SampleVideos, PlayOverAndOverAndRestAfterEachPass)
{
    const int frames = VideoDecoder::Open(FirstVideo())->Header().Frames;
    const int pauseSeconds = scenes.front().PauseSeconds;
    ASSERT_GT(frames, 30);
    StartWith(0);
    AwaitVideo();
    ASSERT_FALSE(Controller().VideoPlayer->HasFailed());

    // AwaitVideo has already brought the first frame, so the loop adds the other frames - 1.
    std::vector<QImage> pass = {Painted("backgroundImage")};
    int moves = 0;
    while (std::ssize(pass) < frames)
    {
        pass.push_back(FrameAfter(1s));
        moves += pass.back() != pass[pass.size() - 2];
        if (std::ssize(pass) == frames / 2)
            Screenshot("video");
    }
    // Neighbouring frames may look alike, but most must differ: with 100 frames, at least 76 of
    // the 99 steps have to change the picture.
    EXPECT_GT(moves, frames * 3 / 4);

    // With a pause of 30 seconds the last frame stays for 29 steps, and the 30th brings back the
    // first.
    for (int second = 1; second < pauseSeconds; ++second)
        ASSERT_EQ(FrameAfter(1s), pass.back()) << second;
    EXPECT_EQ(FrameAfter(1s), pass[0]);
    EXPECT_EQ(FrameAfter(1s), pass[1]);
    // The whole pass and the two frames after the pause count; the steps within the pause do not.
    EXPECT_EQ(Controller().VideoPlayer->FramesShown(), frames + 2);
}

// Half of KV2's video is left in its archive: it plays what it has, over and over. Half of KVO's pack is left, which
// no longer holds the video that its table names: the picture stays.
TEST_P(CutSampleVideos, DoNoHarm)
{
    StartWith(0);
    const auto& player = Controller().VideoPlayer;
    if (scenes.front().PackIndex)
    {
        Await("the failure", [&] { return Game.Program.Log().contains("FormatError: The video 0 lies outside"); });
        EXPECT_FALSE(player);
        EXPECT_EQ(ShownPicture(), scenes.front().Picture);
    }
    else
    {
        AwaitVideo();
        const int frames = VideoDecoder::Open(FirstVideo())->Header().Frames;
        for (int step = 0; step < 3 * frames; ++step)
            FrameAfter(1min);
        EXPECT_FALSE(player->HasFailed());
        // Each minute outlasts the pause and brings one frame, on top of the one shown at the
        // start: 100 frames give 301.
        EXPECT_EQ(player->FramesShown(), 3 * frames + 1);
    }
    AwaitIdle();
    Close();
}

FOR_EDITIONS(SampleVideos, GameType::KV2, GameType::KVO);
FOR_EDITIONS(CutSampleVideos, GameType::KV2, GameType::KVO);
