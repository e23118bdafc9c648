#pragma once

#include "tools/samples/PackageBuilder.h"

namespace SampleGames
{
/// What makes one edition's mods its own.
struct Setting
{
    GameType Game;
    /// The name of the header pictures.
    QString Scene;
    /// As it stands in a sentence: "the Eskdale coast".
    QString Region;
    QString Landmark;
    QString Herd;
    QString Predator;
};

struct ModFile
{
    QString FileName;
    QByteArray Bytes;
};

/// The mods of one edition while they are being put together.
class ModShelf
{
public:
    explicit ModShelf(Setting setting) : World(std::move(setting)) {}

    /// A package for this edition. `description` may name :region:, :landmark:, :herd: and :predator:.
    PackageBuilder Mod(const QString& name, const QString& author, const QString& description) const;

    /// Adds picture 1 to 4 of the edition's scene: 1 and 2, and 3 and 4, are one view before and after.
    /// Only programs that link the target SampleArt have the pictures; elsewhere this does nothing.
    void AddPicture(PackageBuilder& package, const QString& caption, int number) const;

    void Add(const QString& fileName, const PackageBuilder& package);

    Setting World;
    std::vector<ModFile> Files;
};

// Category ids of the main data file.
namespace Category
{
constexpr auto Gameplay = "1";
constexpr auto Graphics = "3";
constexpr auto Interface = "4";
constexpr auto Sound = "5";
constexpr auto Animals = "9";
constexpr auto Fixes = "16";
constexpr auto Scripts = "17";
constexpr auto Tools = "99";
} // namespace Category

void AddLookMods(ModShelf& shelf);
void AddPlayMods(ModShelf& shelf);
void AddScriptMods(ModShelf& shelf);
} // namespace SampleGames
