/*
 * Makes the sample mods of one game and writes them to its packages folder. MakeSampleMods picks
 * the setting for the game, lets the three Add functions fill one ModShelf, and then writes the
 * collected files. The mods are the same for each game; the setting changes the place names,
 * animals and pictures.
 */
#include "tools/samples/mods/SampleMods.h"

#include "ModInstallerDataCore/game/Edition.h"
#include "tools/samples/SampleFiles.h"
#include "tools/samples/SampleGame.h"

#include <QFile>

namespace SampleGames
{
namespace
{
// Each game passed in needs a row in this table, because the result of the search is dereferenced
// as it is.
Setting SettingOf(GameType game)
{
    static const Setting settings[] = {
        {GameType::KV2, "railyard", "the Tessaro plateau", "the old rail yard", "antelope", "jackals"},
        {GameType::KV3, "harbour", "the Maravi islands", "the fishing harbour", "wild goats", "monitor lizards"},
        {GameType::KV4, "canal", "the Oshkar highlands", "the canal locks", "yaks", "snow cats"},
        {GameType::KVO, "stones", "the land of Orrin", "the standing stones", "aurochs", "cave bears"},
        {GameType::KV5, "coast", "the Eskdale coast", "Tern Point", "elk", "wolves"},
        {GameType::KVGT, "flats", "the drowned flats", "the Saltworks", "boar", "feral dogs"},
        {GameType::KV6, "viaduct", "the Calvera valley", "the great viaduct", "wild horses", "pumas"}};
    return *std::ranges::find(settings, game, &Setting::Game);
}
} // namespace

// Fills the placeholders in a copy of the description: for KV5, ":landmark:" becomes "Tern Point".
// The names have to fit into the middle of a sentence, so most begin with a small "the".
PackageBuilder ModShelf::Mod(const QString& name, const QString& author, const QString& description) const
{
    QString text = description;
    text.replace(":region:", World.Region).replace(":landmark:", World.Landmark);
    text.replace(":herd:", World.Herd).replace(":predator:", World.Predator);
    PackageBuilder package(name);
    package.ForGame(World.Game).Set("Author", author).Set("Description", text);
    return package;
}

void ModShelf::AddPicture(PackageBuilder& package, const QString& caption, int number) const
{
    // For KV5 and number 1 this is "coast_1.jpg".
    const QString name = QString("%1_%2.jpg").arg(World.Scene).arg(number);
    // A picture that can't be opened is left out without an error, and the package is built
    // without it.
    if (QFile picture(":/Samples/" + name); picture.open(QIODevice::ReadOnly))
        package.HeaderPicture(caption, name, picture.readAll());
}

// Builds the bytes right away, so the shelf keeps nothing of the builder. The file name goes into
// BytesFor as well as into the list.
void ModShelf::Add(const QString& fileName, const PackageBuilder& package)
{
    Files.push_back({fileName, package.BytesFor(fileName)});
}

void MakeSampleMods(GameType game, const QString& programFolder)
{
    const QString folder = AsFolder(programFolder) + Edition::Of(game).PackagesFolder() + '/';
    ModShelf shelf(SettingOf(game));
    AddLookMods(shelf);
    AddPlayMods(shelf);
    AddScriptMods(shelf);
    // Writing starts once all packages are built, so an exception while building one leaves no
    // part of the set on disk.
    for (const ModFile& file : shelf.Files)
        WriteNewFile(folder + file.FileName, file.Bytes);
}
} // namespace SampleGames
