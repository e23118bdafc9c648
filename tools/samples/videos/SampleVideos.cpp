/*
 * Makes a looping video for each menu scene and puts the results either into the game's archives
 * or into a video pack file. Both ways first drop the scenes that do not belong there, then encode
 * the rest in parallel. A scene's position in the remaining list is its seed, so filtering and
 * sorting must come before encoding and also affect how a video looks.
 */
#include "tools/samples/videos/SampleVideos.h"

#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/game/MenuScene.h"
#include "ModInstallerDataCore/game/VideoPack.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Parallel.h"
#include "ModInstallerDataCore/platform/System.h"
#include "tools/samples/SampleFiles.h"
#include "tools/samples/videos/Beetle.h"
#include "tools/samples/videos/LivingPicture.h"
#include "tools/samples/videos/VideoEncoder.h"

#include <algorithm>

namespace SampleGames
{
namespace
{
// 90 frames at 15 per second.
constexpr int LoopFrames = 6 * VideoFrameRate;
constexpr QSize VideoSize(1600, 900);
/// Each encoder holds some 350 MiB of frames ahead and behind, and the tests make videos in many processes at once.
constexpr int MostEncodersAtOnce = 4;

QByteArray VideoOf(const MenuScene& scene, quint32 seed)
{
    // One frame more than the loop, so that the times run from 0 to 1 inclusive and the beetle is
    // out of sight in both the first and the last frame.
    if (scene.Picture.isEmpty())
        return EncodeVideo(LoopFrames + 1, [](int index) { return BeetleFrame(double(index) / LoopFrames); });

    const QImage picture(scene.Picture);
    if (picture.isNull())
        throw Error("There is no picture " + scene.Picture);
    const LivingPicture living(picture.scaled(VideoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), seed);
    // Stops at time 89/90, since time 1 would show the first frame twice in a row.
    return EncodeVideo(LoopFrames, [&](int index) { return living.Frame(double(index) / LoopFrames); });
}

std::vector<QByteArray> VideosOf(const std::vector<MenuScene>& scenes)
{
    // Sized beforehand, so each task writes only its own element and the results keep the order of
    // the scenes.
    std::vector<QByteArray> videos(scenes.size());
    Platform::ParallelFor(std::ssize(scenes), std::min(Platform::ProcessorCount(), MostEncodersAtOnce),
                          [&](qsizetype i) { videos[i] = VideoOf(scenes[i], static_cast<quint32>(i)); });
    return videos;
}
} // namespace

void AddMenuVideos(GameContents& contents)
{
    std::vector<MenuScene> scenes = MenuScene::AllOf(contents.Game);
    std::erase_if(scenes, [](const MenuScene& scene) { return scene.Archive.isEmpty(); });
    const std::vector<QByteArray> videos = VideosOf(scenes);
    for (size_t i = 0; i < scenes.size(); ++i)
        contents.Archives[scenes[i].Archive][scenes[i].GamePath] = videos[i];
}

GameContents WithMenuVideos(GameType game)
{
    GameContents contents = StandardContents(game);
    AddMenuVideos(contents);
    return contents;
}

void MakeVideoPack(GameType game, const QString& programFolder)
{
    const QString path = AsFolder(programFolder) + VideoPack::NameOf(Edition::Of(game));
    std::vector<MenuScene> scenes = MenuScene::AllOf(game);
    std::erase_if(scenes, [](const MenuScene& scene) { return !scene.PackIndex; });
    // Checked before encoding, which is the costly part; an existing pack is left as it is.
    if (scenes.empty() || Platform::FileExists(path))
        return;
    // Serialize receives the videos without their indices, so their order alone tells which is
    // which.
    std::ranges::sort(scenes, {}, &MenuScene::PackIndex);
    const std::vector<QByteArray> videos = VideosOf(scenes);
    WriteNewFile(path, VideoPack::Serialize({videos.begin(), videos.end()}));
}
} // namespace SampleGames
