/*
 * Makes a sample game with savegames and mods for each edition, then the prefix through which they
 * are found. Both folders are made absolute first, and the program folder is set before anything
 * is made. The exit code is 0 on success, 1 when an exception ends the work and 2 for wrong
 * arguments.
 */
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "tools/samples/SampleGame.h"
#include "tools/samples/videos/SampleVideos.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    // Takes the switch out wherever it stands, so the three arguments counted below are the
    // program's name and the two folders.
    const bool withVideos = !arguments.removeOne("--no-videos");
    if (arguments.size() != 3)
    {
        std::cerr << "Usage: KorvathSampleGames [--no-videos] GAMES PROGRAM_FOLDER\n"
                     "Makes seven small games and a Wine prefix in GAMES, and makes them known to the Mod Installer\n"
                     "in PROGRAM_FOLDER, with sample mods and background videos. Nothing that exists is overwritten.\n";
        return 2;
    }
    const QString games = QDir(arguments[1]).absolutePath();
    const QString program = QDir(arguments[2]).absolutePath();
    try
    {
        ModInstallerDataCore::Helpers::UseProgramFolder(program + '/');
        if (withVideos)
            std::cout << "Making the sample games. Their videos take up to a minute, the first time." << std::endl;
        for (const Edition& edition : Edition::All())
        {
            auto contents = SampleGames::StandardContents(edition.Game);
            // Asked before MakeGame, which would make the answer useless. The slow videos are
            // added only for a game that is not there yet.
            if (withVideos && !SampleGames::IsMade(edition.Game, games, program))
                SampleGames::AddMenuVideos(contents);
            SampleGames::MakeGame(contents, games, program);
            if (withVideos)
                SampleGames::MakeVideoPack(edition.Game, program);
            SampleGames::MakeSavegames(edition.Game, games);
            SampleGames::MakeSampleMods(edition.Game, program);
        }
        const QString prefix = SampleGames::MakePrefix(games);
        std::cout << "The sample games are found with WINEPREFIX=" << prefix.toStdString() << '\n';
        return 0;
    }
    catch (const std::exception&)
    {
        std::cerr << ExceptionText().toStdString() << '\n';
        return 1;
    }
}
