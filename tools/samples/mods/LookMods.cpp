/*
 * Puts the mods that change how the game looks and sounds on the shelf. Each package is started by
 * ModShelf::Mod, which fills the placeholders of the description, then given its settings, options
 * and files, and turned into bytes by ModShelf::Add. Files outside the patch archive name their
 * archive in an attribute. Mods in other files depend on some of these by file name, so renaming a
 * package here means changing those dependencies too.
 */
#include "tools/samples/SampleGame.h"
#include "tools/samples/mods/SampleMods.h"

// Mods of plain files: header pictures, options with markers and conditions, a conflict, a 7z container.
namespace SampleGames
{
namespace
{
// Both mods replace SkyFile as a whole, so only one can take effect. They share the group
// "night-sky" in OnlyOne, and the text has to be identical in both for the conflict to exist.
void AddNightSkies(ModShelf& shelf)
{
    // Each choice carries two texts. The plain marker stands for the first and the one ending in
    // "1**" for the second, so "Half moon" gives Light="0.45" and Tint="blue". The plain marker is
    // also the beginning of the longer one, so a simple text replacement has to deal with the
    // longer one first.
    shelf.Add(
        "Brighter Nights.k3",
        shelf
            .Mod("Brighter Nights", "Ilse Marrow",
                 "Find your way across :region: without a torch. The moon lights the ground, and the stars "
                 "show through thin cloud.\n\n"
                 "Enemies see no better than before, so [b]stealth is unchanged[/b]. Pick the strength of the "
                 "moonlight below.\n\n[i]Can't be used together with True Darkness.[/i]")
            .Set("Category", Category::Graphics)
            .OnlyOne("night-sky")
            .Option(
                "0", "Moonlight",
                {{"Half moon", {"0.45", "blue"}}, {"Full moon", {"0.7", "silver"}}, {"Almost day", {"0.95", "white"}}})
            .File(SkyFile, "<Sky>\n  <Moon Light=\"**ModInstallerOption**\" Tint=\"**ModInstallerOption**1**\"/>\n"
                           "  <Stars Light=\"0.4\"/>\n</Sky>\n"));

    shelf.Add("True Darkness.k3",
              shelf
                  .Mod("True Darkness", "Owl & Anvil",
                       "Night as it is far from any town. Away from fires and headlights you will hear the :predator: "
                       "long before you see them.\n\n"
                       "[quote=A tester]I got lost two hundred metres from :landmark:. Don't change a thing.[/quote]"
                       "[i]Can't be used together with Brighter Nights.[/i]")
                  .Set("Category", Category::Graphics)
                  .OnlyOne("night-sky")
                  .File(SkyFile, "<Sky>\n  <Moon Light=\"0.04\" Tint=\"blue\"/>\n  <Stars Light=\"0.2\"/>\n</Sky>\n"));
}

void AddDaylight(ModShelf& shelf)
{
    // Kept in a variable because AddPicture changes a builder it is handed and can't stand in the
    // middle of a chain.
    PackageBuilder horizons = shelf.Mod(
        "Clear Horizons", "Tobias Fenn",
        "Lifts the grey haze that hangs over :region:. On a fine day you can make out :landmark: from the far side "
        "of the map.\n"
        "[list][*]Distant hills keep their colour[*]Morning mist still gathers over water"
        "[*]Costs no frames: the land was always drawn, only hidden[/list]"
        "Click a picture to see it in full size.");
    // Before and after are pictures 1 and 2, one view of the scene. Golden Hour takes 3 and 4, so
    // the two mods don't show the same view.
    shelf.AddPicture(horizons, "Before", 1);
    shelf.AddPicture(horizons, "After", 2);
    // Two options feed one file. The distance uses the plain marker and the mist names its id in
    // the marker: "Far" with "Thick" gives Start="600" and Density="0.5".
    horizons.Set("Category", Category::Graphics)
        .Option("0", "View distance", {{"Far", {"600"}}, {"Very far", {"1200"}}, {"To the horizon", {"4000"}}})
        .Option("mist", "Morning mist", {{"Light", {"0.2"}}, {"Thick", {"0.5"}}, {"None", {"0"}}})
        .File("graphics\\fog.xml",
              "<Fog>\n  <Haze Start=\"**ModInstallerOption**\" Density=\"**ModInstallerOption**mist**\"/>\n</Fog>\n");
    // Comes last, since Add turns the builder into bytes at this moment and later changes to it
    // wouldn't reach the shelf.
    shelf.Add("Clear Horizons.k3", horizons);

    // The colour name in the description has colons as well, but it is none of the four
    // placeholders of Mod and passes through unchanged.
    PackageBuilder light = shelf.Mod(
        "Golden Hour", "Ilse Marrow",
        "A warmer grade for :region:, matched by eye against photographs taken an hour before sunset. Shadows are "
        "deeper, skies richer, and skin no longer looks grey.\n\n"
        "[color=::main:color::]Looks best together with Clear Horizons.[/color]");
    shelf.AddPicture(light, "Original", 3);
    shelf.AddPicture(light, "Golden Hour", 4);
    light.Set("Category", Category::Graphics)
        .File("graphics\\grading.xml", "<Grading>\n  <Day Warmth=\"0.35\" Contrast=\"1.15\"/>\n</Grading>\n");
    shelf.Add("Golden Hour.k5", light);
}

void AddHud(ModShelf& shelf)
{
    // Both HUD files live in the common archive and not in the patch archive, so each entry has to
    // say so.
    const MIXAttribute inCommon{"Archive", CommonArchive};
    // The options work in two ways. Compass and crosshair are filled into HudFile through markers,
    // and their "Unchanged" choices write the game's own values, "1" and "cross". The markers
    // option puts no text into a file: markers.xml has a condition on the value "off", so "on"
    // leaves the game's file alone. With three options in the package, the condition also has to
    // name the option it means.
    shelf.Add("Minimal HUD.k3",
              shelf
                  .Mod("Minimal HUD", "quietfield",
                       "Less on the screen, more of the world. Each part can be set on its own:\n"
                       "[table style=1][tr][td][b]Compass[/b][/td][td]Faded, or gone altogether[/td][/tr]"
                       "[tr][td][b]Crosshair[/b][/td][td]A single dot, or none[/td][/tr]"
                       "[tr][td][b]Markers[/b][/td][td]No more icons over enemies and loot[/td][/tr][/table]"
                       "Mission hints and subtitles are left alone.")
                  .Set("Category", Category::Interface)
                  .Option("compass", "Compass", {{"Faded", {"0.4"}}, {"Hidden", {"0"}}, {"Unchanged", {"1"}}})
                  .Option("crosshair", "Crosshair", {{"Dot", {"dot"}}, {"Hidden", {"none"}}, {"Unchanged", {"cross"}}})
                  .Option("markers", "Markers", {{"Hidden", {"off"}}, {"Unchanged", {"on"}}})
                  .File(HudFile,
                        "<Hud>\n  <Compass Opacity=\"**ModInstallerOption**compass**\"/>\n"
                        "  <Crosshair Style=\"**ModInstallerOption**crosshair**\"/>\n</Hud>\n",
                        {inCommon})
                  .File("ui\\markers.xml", "<Markers Enemies=\"false\" Loot=\"false\"/>\n",
                        {inCommon, {"OptionID", "markers"}, {"OptionVal", "off"}}));
}
} // namespace

// The order of the calls is the order in which the packages end up in shelf.Files.
void AddLookMods(ModShelf& shelf)
{
    AddNightSkies(shelf);
    AddDaylight(shelf);
    AddHud(shelf);
    // The game's own file has Cut="radio"; this one replaces it in the common archive and has no
    // options.
    shelf.Add("Uncut Campfire Stories.k3",
              shelf
                  .Mod("Uncut Campfire Stories", "Owl & Anvil",
                       "Brings back the long versions of the stories told around the fire at :landmark:. They were "
                       "recorded in full and shortened before release.\n\n[b]Strong language and grisly detail.[/b]")
                  .Set("Category", Category::Sound)
                  .Set("Plus18", "true")
                  .File("sound\\campfire.xml", "<Stories Cut=\"none\"/>\n", {{"Archive", CommonArchive}}));
}
} // namespace SampleGames
