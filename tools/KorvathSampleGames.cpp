#include "ModInstallerDataCore/formats/Helpers.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "tools/samples/SampleGame.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
    {
        std::cerr << "Usage: KorvathSampleGames GAMES PROGRAM_FOLDER\n"
                     "Makes seven small games and a Wine prefix in GAMES, and makes them known to the Mod Installer\n"
                     "in PROGRAM_FOLDER, with sample mods. Nothing that exists is overwritten.\n";
        return 2;
    }
    const QString games = QDir(arguments[1]).absolutePath();
    const QString program = QDir(arguments[2]).absolutePath();
    try
    {
        ModInstallerDataCore::Helpers::UseProgramFolder(program + '/');
        for (const Edition& edition : Edition::All())
        {
            SampleGames::MakeGame(SampleGames::StandardContents(edition.Game), games, program);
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
