/*
 * Puts the mods that change the rules of play on the shelf. Most of them replace single nodes in
 * RulesFile instead of the whole file, and no rule is changed by two of them, so their edits can
 * stand side by side. The others patch bytes of the engine library or, for the wildlife, replace a
 * file of the world archive. Three small packages travel together in one modpack, which is put on
 * the shelf without ModShelf::Add.
 */
#include "ModInstallerDataCore/game/Edition.h"
#include "tools/samples/SampleGame.h"
#include "tools/samples/mods/SampleMods.h"

// Mods that change the rules: replace nodes, a binary patch, dependencies, an unnamed child, a modpack.
namespace SampleGames
{
namespace
{
// Stands for the first text of the chosen value. Adding "1**" or "2**" makes the marker for the
// second or third text, for example "**ModInstallerOption**1**".
const QString Marker = QStringLiteral("**ModInstallerOption**");

void AddSurvivorMode(ModShelf& shelf)
{
    // The three texts of a difficulty go to enemy damage, fall damage and health regain, in this
    // order: "Merciless" gives 2.5, 2 and 0, the 250%, 200% and "never" of the table in the
    // description. The "or" dependency has the condition ">2", which the 2.5 of "Merciless" meets
    // and the 1.5 of "Harsh" doesn't. Dependencies name packages by file name, which has to match
    // the name given to Add.
    shelf.Add("Survivor Mode.k3",
              shelf
                  .Mod("Survivor Mode", "Rasmus Okonje",
                       "For a second journey through :region:. Every fight is a risk, and every climb a decision.\n"
                       "[table style=1][tr][td][b]Rule[/b][/td][td][b]Game[/b][/td][td][b]Harsh[/b][/td]"
                       "[td][b]Merciless[/b][/td][/tr]"
                       "[tr][td]Enemy damage[/td][td]100%[/td][td]150%[/td][td]250%[/td][/tr]"
                       "[tr][td]Fall damage[/td][td]100%[/td][td]150%[/td][td]200%[/td][/tr]"
                       "[tr][td]Health comes back[/td][td]quickly[/td][td]slowly[/td][td]never[/td][/tr][/table]")
                  .Set("OwnCategory", "Overhauls")
                  .Dependency("and", {"Minimal HUD.k3"})
                  .Dependency("or", {"True Darkness.k3", "Living Wilds.k3"}, {{"OptionVal", ">2"}})
                  .Option("0", "Difficulty", {{"Harsh", {"1.5", "1.5", "0.8"}}, {"Merciless", {"2.5", "2", "0"}}})
                  .Replace(RulesFile, RuleNodes("EnemyDamage", Marker) + RuleNodes("FallDamage", Marker + "1**") +
                                          RuleNodes("HealthRegain", Marker + "2**")));
}

// Replaces a whole file in the world archive, with 36 herds where the game has 12, and changes the
// length of the day in RulesFile. The second edit sits in a child built from an empty
// PackageBuilder, without name, author or game of its own.
void AddWildlife(ModShelf& shelf)
{
    // The herds need longer days to finish their rounds; that rule travels as an unnamed child.
    shelf.Add("Living Wilds.k3",
              shelf
                  .Mod("Living Wilds", "Hedda Brandvold",
                       "Three times as many :herd: roam :region:, and the :predator: follow them. Herds drink at "
                       "dawn, graze through the day and bed down at dusk.\n\n"
                       "A day now lasts [b]72 minutes[/b] instead of 48, so that they have time for it all.")
                  .Set("Category", Category::Animals)
                  .Dependency("optional", {"Clear Horizons.k3"})
                  .File("worlds\\main\\wildlife.xml", "<Wildlife Herds=\"36\" Predators=\"11\"/>\n",
                        {{"Archive", WorldArchive}})
                  .Child("days", PackageBuilder().Replace(RulesFile, RuleNodes("DayMinutes", "72"))));
}

void AddEssentials(ModShelf& shelf)
{
    // Used twice, as the name of the modpack on the shelf and as "ParentDir" in each member, so
    // that a member names the very file it comes in.
    const QString fileName = "Essentials_" + Edition::Of(shelf.World.Game).Code + "_1.bin";
    std::vector<std::pair<QString, QByteArray>> members;
    // Builds one member and appends it to members, which it holds by reference. The members become
    // bytes through ToBytes and don't go on the shelf one by one.
    const auto add = [&](const QString& name, const QString& description, const QString& nodes) {
        PackageBuilder package = shelf.Mod(name, "The Essentials team", description + "\n\n[i]Part of Essentials.[/i]");
        package.Set("Category", Category::Gameplay).Set("ParentDir", fileName).Replace(RulesFile, nodes);
        members.emplace_back(name + ".k3", package.ToBytes());
    };
    // The game's value is 2.4 seconds, which the description rounds to two and a half.
    add("Quick Looting", "Searching a crate takes half a second instead of two and a half.",
        RuleNodes("LootSeconds", "0.5"));
    // Two rules in one package: the node texts are simply joined and handed over as one
    // replacement.
    add("Second Wind", "Sprint for 20 seconds instead of 8, and hold your breath under water twice as long.",
        RuleNodes("SprintSeconds", "20") + RuleNodes("SwimSeconds", "40"));
    add("Wider View", "Opens the field of view from 70 to 90 degrees, on foot and at the wheel.",
        RuleNodes("FieldOfView", "90"));
    // Has to follow the last add, as the modpack is built from the members collected so far. It
    // goes straight into Files because Add takes a PackageBuilder and this is finished bytes.
    shelf.Files.push_back({fileName, ModpackBytes(shelf.World.Game, "Essentials", members)});
}
} // namespace

void AddPlayMods(ModShelf& shelf)
{
    // One option with one text each, so the plain marker is enough: "80 kg" sets CarryWeight to 80
    // in place of the game's 40.
    shelf.Add("Bigger Backpack.k2",
              shelf
                  .Mod("Bigger Backpack", "Pim Aldergate",
                       "Carry more than the game's 40 kg, and stop walking back to :landmark: after every hunt.\n\n"
                       "Safe to remove: whatever no longer fits waits in your stash.")
                  .Set("Category", Category::Gameplay)
                  .Option("0", "Carry weight",
                          {{"60 kg", {"60"}}, {"80 kg", {"80"}}, {"120 kg", {"120"}}, {"Pack mule", {"999"}}})
                  .Replace(RulesFile, RuleNodes("CarryWeight", Marker)));

    // The bytes to look for are the constant that StandardContents puts into the engine library,
    // so the patch finds its place there. Both are written as hex text.
    shelf.Add("Skip Intro Videos.k3",
              shelf
                  .Mod("Skip Intro Videos", "quietfield",
                       "Goes straight to the main menu, which saves about half a minute at every start.\n\n"
                       "Changes one byte of the engine library. [b]Restore[/b] puts it back.")
                  .Set("Category", Category::Fixes)
                  .Set("DefaultInclude", "true")
                  .BinaryReplace(EngineLibrary, IntroCheck, "84 C0 EB 05 E8"));

    AddSurvivorMode(shelf);
    AddWildlife(shelf);
    AddEssentials(shelf);
}
} // namespace SampleGames
