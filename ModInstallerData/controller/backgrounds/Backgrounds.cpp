/*
 * Puts a picture behind the window and later replaces it with the matching video, where one is
 * installed. RandomBackground notes the chosen scene in shownScene; RandomBackgroundVideo reads
 * that scene's video on a pool thread and hands it to a BinkPlayer, so the two match only when the
 * picture is chosen first. The player draws through the Screen that ScreenOf builds, which reports
 * each frame to framePacer.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/backgrounds/BackgroundChoice.h"
#include "ModInstallerData/controller/backgrounds/BinkPlayer.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/game/MenuScene.h"
#include "ModInstallerDataCore/game/VideoPack.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "UILibrary/Controls.h"

#include <QQuickWindow>

namespace
{
/// Empty when the scene has none, or its pack or archive is not installed.
QByteArray ReadVideo(const MenuScene& scene, const CoreClass& core, const GameFolder& game)
{
    // A pack index wins over an archive: when the pack is missing, the archive is not tried.
    if (scene.PackIndex)
    {
        const QString pack = ModInstallerDataCore::Helpers::BaseDir() + VideoPack::NameOf(game.Game());
        return Platform::FileExists(pack) ? VideoPack::Read(pack, *scene.PackIndex) : QByteArray();
    }
    if (scene.Archive.isEmpty() || !Platform::FileExists(game.Archive(scene.Archive)))
        return {};
    return core.GetFileFromDat(game.Archive(scene.Archive), scene.GamePath);
}
} // namespace

void MainClass::RandomBackground()
{
    const std::vector<MenuScene> scenes = MenuScene::AllOf(Core->Game);
    // Once a video has shown a frame, the scene stays. An empty picture in the first scene stands
    // for the whole list.
    if ((VideoPlayer && VideoPlayer->FramesShown() > 0) || scenes.front().Picture.isEmpty())
        return;
    const auto choice = BackgroundChoice::Of(BackgroundImage, static_cast<int>(scenes.size()));
    Ui::SetSource(Controls.backgroundImage, QUrl("qrc" + scenes[choice.Position].Picture));
    shownScene = choice.Position;
    // With 4 scenes, setting 3 shows position 3 and stores 4, which is out of range next time and
    // so leads back to position 0. Setting 102 shows position 2 and stores 102 again.
    BackgroundImage = choice.NextSetting;
}

QCoro::Task<> MainClass::RandomBackgroundVideo()
{
    const std::optional<GameFolder> game = Core->LocatedGame();
    if (!Core->ReadyToPack || !UseBgVideo || !game)
        co_return;

    const MenuScene scene = MenuScene::AllOf(Core->Game)[shownScene];
    // Refers to locals that live in this coroutine's frame, so they last until the read has ended.
    const auto read = [&] { return ReadVideo(scene, *Core, *game); };
    QByteArray video;
    try
    {
        video = co_await RunInBackground(read);
    }
    catch (const std::exception&)
    {
        // The video is still empty after a failure, so this ends like a scene without one: the
        // picture stays.
        Logging::WriteCaught();
    }
    if (video.isEmpty())
        co_return;
    VideoPlayer =
        std::make_shared<BinkPlayer>(ScreenOf(Controls.backgroundImage), std::chrono::seconds(scene.PauseSeconds));
    VideoPlayer->Start(std::move(video));
}

void MainClass::LoadingTextsLoad()
{
    loadingTexts = LoadingTexts::Load(Core->EditionCode);
}

Screen MainClass::ScreenOf(QQuickItem* picture)
{
    const auto shown = [this, picture] { framePacer.Changed(picture); };
    return {.Show =
                [picture, shown](const QImage& frame, const FrameChanges& changes) {
                    Ui::StoreFrame(picture, frame, changes);
                    shown();
                },
            .Keep =
                [picture, shown](const QImage& frame) {
                    Ui::KeepFrame(picture, frame);
                    shown();
                },
            .IsWatched = [window = Controls.Window] { return window->isActive() && !LoadingDialogOpen; },
            .Now = TimeSource.Now};
}
