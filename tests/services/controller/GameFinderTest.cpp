/*
 * Checks how an installed game is found: through the prefix of an edition, through the Steam
 * libraries listed in the home folder, or from an executable that the user picked. The tests lay
 * out folders, manifests and library lists in temporary places and compare the files found with
 * the ones they wrote. A GameFinder is built only once its files are in place.
 */
#include "ModInstallerData/controller/installation/GameFinder.h"

#include "ModInstallerDataCore/game/GameFiles.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/TestGame.h"

namespace
{
TEST(GameFinderTest, FindsEveryEditionInItsPrefixAndNoneWithout)
{
    for (const Edition& edition : Edition::All())
    {
        SCOPED_TRACE(edition.Code.toStdString());
        const TestGame game(edition.Game);
        // Asked before the prefix exists, so that the find below can only come from what AddPrefix
        // adds.
        EXPECT_FALSE(GameFinder(edition).Found());

        game.AddPrefix();
        // Where the patch is optional the game has to be found without it.
        if (edition.PatchIsOptional)
            Platform::RemoveFile(game.Location.PatchFile);
        const std::optional<GameFolder> found = GameFinder(edition).Found();
        ASSERT_TRUE(found);
        EXPECT_TRUE(Platform::IsSameFile(found->Executable(), game.Location.Executable));
        EXPECT_THAT(game.Program.Log(),
                    HasText(edition.Game == GameType::KV2 ? "Got game path from Steam" : "Got game path from Covlink"));
    }
}

TEST(GameFinderTest, TheLastSteamLibraryThatHoldsTheGameDecides)
{
    const Edition& edition = Edition::Of(GameType::KV5);
    // One letter for each library: it holds the Game, a Stale manifest, a Broken one, an Escaping one, or Nothing.
    const struct
    {
        QByteArray Libraries;
        int Found;
        bool Listed;
    } cases[] = {{"GNG", 2, true}, {"GS", 0, true},   {"SG", 1, true}, {"S", -1, true},
                 {"GBG", 0, true}, {"NN", -1, false}, {"E", -1, false}};

    for (const auto& [libraries, expected, listed] : cases)
    {
        SCOPED_TRACE(libraries.toStdString());
        const TestGame game;
        const QString manifest = "appmanifest_" + GameFiles::Load().Find(edition)->SteamAppId + ".acf";
        const auto root = [&](int number) { return QString("library%1/steamapps/common/Five/").arg(number); };

        QString blocks;
        for (int number = 0; number < libraries.size(); ++number)
        {
            const char kind = libraries[number];
            const QString library = QString("library%1").arg(number);
            blocks += QString(R"("%1" { "path" "%2" } )").arg(number).arg(game.Games.Path(library));
            // A broken manifest lacks the installdir, and an escaping one climbs out of the
            // library with "..".
            const QByteArray item = kind == 'B'   ? R"("name" "Five")"
                                    : kind == 'E' ? R"("installdir" "../../../KV5")"
                                                  : R"("installdir" "Five")";
            if (kind != 'N')
                game.Games.Write(library + "/steamapps/" + manifest, R"("AppState" { )" + item + " }");
            // Only a stale library goes without the game's files. "N" has them but no manifest,
            // which shows that files alone do not make a find.
            if (kind != 'S')
                game.Games.Write(root(number) + "data_win32/patch.fat", "index");
        }
        TestFolder home;
        // The search starts from HOME, so this has to be set before the GameFinder is built.
        qputenv("HOME", home.Path().toUtf8());
        home.Write(".steam/steam/steamapps/libraryfolders.vdf", R"("libraryfolders" { )" + blocks.toUtf8() + "}");

        const GameFinder search(edition);
        EXPECT_EQ(search.WasListed(), listed);
        ASSERT_EQ(search.Found().has_value(), expected >= 0);
        // With -1 expected the left side is already true, and the empty result is never
        // dereferenced.
        EXPECT_TRUE(expected < 0 || Platform::IsSameFile(search.Found()->PatchFile(),
                                                         game.Games.Path(root(expected) + "data_win32/patch.fat")));
    }
}

TEST(GameFinderTest, APickedExecutableLeadsToThePatchArchiveOnlyFromTheBinFolder)
{
    const Edition& edition = Edition::Of(GameType::KV4);
    // The path is worked out from the text alone, in lower case and with "bin" matched in any
    // case; the test creates no such file.
    EXPECT_EQ(GameFinder::PatchFileOfExecutable(edition, "/Games/Four/BIN/Korvath4.exe"),
              R"(/games/four/data_win32\patch_hd.fat)");
    // "cabin" ends in the same letters, so the whole name of the folder has to match and not just
    // its end.
    EXPECT_FALSE(GameFolder::FromPatchFile(edition, GameFinder::PatchFileOfExecutable(edition, "/cabin/Korvath4.exe")));
}
} // namespace
