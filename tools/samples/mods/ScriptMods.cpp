/*
 * Puts a script loader and two script mods on the shelf. The loader brings an external file, while
 * the mods carry Lua scripts that depend on the chosen option in two different ways: Time of Day
 * fills a marker in a single script, and Weather Control has one finished script for each choice.
 */
#include "tools/samples/mods/SampleMods.h"

// The script loader, which is made of external files, and two scripts for it.
namespace SampleGames
{
namespace
{
void AddTimeOfDay(ModShelf& shelf)
{
    // Makes both the script with the marker and its finished forms, so the two can't differ in
    // anything but the hour.
    const auto script = [](const QString& hour) {
        return "-- Stops the clock.\nWorld.SetHour(" + hour.toLatin1() + ")\nWorld.SetClockSpeed(0)\n";
    };
    const std::vector<OptionValue> hours = {{"Dawn", {"6"}}, {"Noon", {"12"}}, {"Sunset", {"19"}}, {"Midnight", {"0"}}};
    QByteArrayList installedForms;
    // Lists what the script looks like for each choice, in the order of the options; "Noon" gives
    // World.SetHour(12). The list is made from hours, so a new hour is covered without further
    // changes.
    for (const OptionValue& hour : hours)
        installedForms.append(script(hour.Texts[0]));

    // The script is packed with the marker in place of the hour, and the finished forms go along
    // as its possible contents once installed.
    shelf.Add("Time of Day.k3",
              shelf
                  .Mod("Time of Day", "Tobias Fenn",
                       "Stops the sun where you want it. Made for taking pictures of :landmark: without racing the "
                       "light.\n\nChoose an hour below, click the script, then press [b]F8[/b] in the game.")
                  .Set("Category", Category::Scripts)
                  .Option("0", "Hour", hours)
                  .Script("time.lua", script("**ModInstallerOption**"), installedForms));
}
} // namespace

void AddScriptMods(ModShelf& shelf)
{
    // The key F8 is set in the ini file and also named in the descriptions of this mod and of Time
    // of Day, so the three have to change together.
    shelf.Add("Script Loader.k3",
              shelf
                  .Mod("Script Loader", "Pim Aldergate",
                       "Lets the game run a script at the press of a key. It changes nothing by itself.\n"
                       "[list=1][*]Install this package.[*]Open the scripts panel and click a script."
                       "[*]Press F8 in the game.[/list]")
                  .Set("Category", Category::Tools)
                  .ExternalFile("bin\\loader.ini", "[Loader]\r\nScript=script.lua\r\nKey=F8\r\n"));

    AddTimeOfDay(shelf);

    // Each script has a condition on the text of one choice, "storm" or "clear", so the choice
    // decides which script applies. There are no markers, and the list of installed forms stays
    // empty.
    shelf.Add("Weather Control.k3",
              shelf
                  .Mod("Weather Control", "Hedda Brandvold",
                       "Calls a thunderstorm down on :region:, or sends it away again. The change rolls in over "
                       "about a minute.")
                  .Set("Category", Category::Scripts)
                  .Option("0", "Weather", {{"Thunderstorm", {"storm"}}, {"Clear sky", {"clear"}}})
                  .Script("storm.lua", "World.BlendWeather(\"storm\", 60)\n", {}, {{"OptionVal", "storm"}})
                  .Script("clear.lua", "World.BlendWeather(\"clear\", 60)\n", {}, {{"OptionVal", "clear"}}));
}
} // namespace SampleGames
