/*
 * Describes the menu backgrounds of each edition and turns them into scenes. A static table gives,
 * per game, the videos by position and the number of pictures; `AllOf` walks the positions and
 * gives each scene a picture and then at most one video source, either a file in a game archive or
 * an index into the video pack. Position ties everything together, so inserting or removing a
 * video shifts the pictures and the archive exceptions after it.
 */
#include "ModInstallerDataCore/game/MenuScene.h"

#include "ModInstallerDataCore/game/Edition.h"

#include <QHash>

#include <algorithm>

namespace
{
// Holds the place of a scene that shows only its picture, so that later positions keep their
// numbers.
const QString NoVideo = "--";
const QString CommonArchive = "common.fat";
const QString WorldArchive = "worlds\\installpkg.fat";
const QString VideoFolder = "ui\\singleplayer\\video\\";

struct SceneList
{
    GameType Game;
    /// How many different pictures there are. They repeat when there are more videos.
    int Pictures;
    /// File names without their ending or, where there is no archive, indexes into the video pack.
    QStringList Videos;
    // An empty archive is what marks the videos as pack indexes.
    QString Archive = {};
    QString Folder = {};
    /// By position, for the videos that come with downloadable content.
    QHash<int, QString> OtherArchives = {};
    int PauseSeconds = 0;
};

// The result of the search is dereferenced without a check, so every edition in `Edition::All`
// needs an entry here, including any added later.
const SceneList& ListOf(const Edition& edition)
{
    // clang-format off
    static const SceneList lists[] = {
        {.Game = GameType::KV2, .Pictures = 0, .Videos = {"notebook"},
         .Archive = CommonArchive, .Folder = "ui\\video\\", .PauseSeconds = 30},
        {.Game = GameType::KV3, .Pictures = 1, .Videos = {"menu_01", "menu_02", "menu_03", NoVideo},
         .Archive = CommonArchive, .Folder = VideoFolder},
        {.Game = GameType::KV4, .Pictures = 4, .Videos = {"0", "1", "2", "3"}},
        {.Game = GameType::KVO, .Pictures = 1, .Videos = {"0"}},
        {.Game = GameType::KV5, .Pictures = 15,
         .Videos = {"menu_01", "menu_02", NoVideo, "menu_04", "menu_05", NoVideo, NoVideo, "menu_08",
                    "menu_09", "menu_10", "menu_11", NoVideo, "menu_13", NoVideo, NoVideo},
         .Archive = WorldArchive, .Folder = VideoFolder,
         .OtherArchives = {{10, "downloadcontent\\dlc_mars\\dlc_mars.fat"},
                           {12, "downloadcontent\\dlc_vietnam\\dlc_vietnam.fat"}}},
        {.Game = GameType::KVGT, .Pictures = 15,
         .Videos = {"menu_01", "menu_02", "menu_03", "menu_04", "menu_05", "menu_06", "menu_07", "menu_08",
                    "menu_09", "menu_10", "menu_11", "menu_12", "menu_13", "menu_14", "menu_15"},
         .Archive = WorldArchive, .Folder = VideoFolder},
        {.Game = GameType::KV6, .Pictures = 1, .Videos = {"title_01"},
         .Archive = WorldArchive, .Folder = VideoFolder + "title_screens\\"},
    };
    // clang-format on
    return *std::ranges::find(lists, edition.Game, &SceneList::Game);
}

QString PictureResource(const Edition& edition, int index)
{
    // The first picture has no number and the second is "_2": index 0 of KV5 gives
    // "tx_mainmenu_kv5.jpg", index 1 gives "tx_mainmenu_kv5_2.jpg".
    const QString number = index == 0 ? QString() : "_" + QString::number(index + 1);
    return ":/" + edition.AssetFolder() + "/Resources/Backgrounds/tx_mainmenu_" + edition.Code.toLower() + number +
           ".jpg";
}
} // namespace

std::vector<MenuScene> MenuScene::AllOf(GameType game)
{
    const Edition& edition = Edition::Of(game);
    const SceneList& list = ListOf(edition);
    std::vector<MenuScene> scenes;
    for (int position = 0; position < list.Videos.size(); ++position)
    {
        MenuScene& scene = scenes.emplace_back(MenuScene{.PauseSeconds = list.PauseSeconds});
        // The check also keeps the modulo from dividing by zero for KV2, which has no pictures.
        // With one picture, as in KV3, all four scenes share it.
        if (list.Pictures > 0)
            scene.Picture = PictureResource(edition, position % list.Pictures);

        const QString& video = list.Videos[position];
        if (video == NoVideo)
            continue;
        if (list.Archive.isEmpty())
        {
            scene.PackIndex = video.toInt();
            continue;
        }
        // The keys count from zero: in KV5, position 10 is "menu_11" and comes from its own
        // archive, while "menu_10" at position 9 falls back to the common one of the list.
        scene.Archive = list.OtherArchives.value(position, list.Archive);
        scene.GamePath = list.Folder + video + ".bik";
    }
    return scenes;
}
