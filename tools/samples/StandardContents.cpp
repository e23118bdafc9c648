#include "ModInstallerDataCore/formats/BinaryObjectFile.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "tools/samples/EditorFiles.h"
#include "tools/samples/FieldBytes.h"
#include "tools/samples/SampleFiles.h"
#include "tools/samples/SampleGame.h"

namespace SampleGames
{
namespace
{
// The shell stays alive while it waits, and the kernel names it after this file.
QByteArray Executable(const Edition& edition)
{
    // The report has three lines, process id, folder and arguments, and is moved into place when
    // complete, so a reader never meets half of it. A sleep in the foreground would hold back the
    // TERM trap until it ended; with wait the trap runs at once, kills the sleep, and the script
    // exits with 0.
    return "#!/bin/sh\n# Stands in for Korvath " + edition.Title.toUtf8() + R"sh(.
if [ -n "$KORVATH_SAMPLE_GAME_REPORT" ]; then
    printf '%s\n' "$$" "$(pwd -P)" "$*" > "$KORVATH_SAMPLE_GAME_REPORT.new"
    mv "$KORVATH_SAMPLE_GAME_REPORT.new" "$KORVATH_SAMPLE_GAME_REPORT"
fi
sleep "${KORVATH_SAMPLE_GAME_SECONDS:-8}" &
trap 'kill $!' TERM
wait
exit 0
)sh";
}

QByteArray Rules()
{
    // These are the unmodded values. For example, a mod that promises a day of 72 minutes instead
    // of 48 relies on DayMinutes being 48 here.
    const std::pair<QString, float> rules[] = {{"CarryWeight", 40},  {"SprintSeconds", 8},  {"SwimSeconds", 20},
                                               {"FallDamage", 1},    {"HealthRegain", 2.5}, {"EnemyDamage", 1},
                                               {"LootSeconds", 2.4}, {"FieldOfView", 70},   {"DayMinutes", 48}};
    BinaryObjectFile file;
    file.Root.NameHash = 0x5A1E0000;
    // The rules are siblings of one kind, told apart only by the name field inside, so that name
    // is what an edit has to match.
    for (const auto& [name, value] : rules)
        file.Root.AddChild(RuleObject).SetField(RuleName, StringBytes(name)).SetField(RuleValue, FloatBytes(value));
    return file.Serialize();
}
} // namespace

GameContents StandardContents(GameType game)
{
    const Edition& edition = Edition::Of(game);
    GameContents contents{game};
    contents.Binaries[edition.RelativeExe()] = Executable(edition);
    // IntroCheck is hex text and becomes raw bytes between two stretches of noise. The intro mod
    // searches for the same constant, so it has to be present here.
    contents.Binaries[EngineLibrary] =
        Noise(edition.Code, 6000) + QByteArray::fromHex(IntroCheck.toLatin1()) + Noise(edition.Title, 2187);

    contents.PatchArchive() = {
        {SkyFile, "<Sky>\n  <Moon Light=\"0.25\" Tint=\"white\"/>\n  <Stars Light=\"0.1\"/>\n</Sky>\n"},
        {"graphics\\fog.xml", "<Fog>\n  <Haze Start=\"120\" Density=\"0.6\"/>\n</Fog>\n"},
        {"graphics\\grading.xml", "<Grading>\n  <Day Warmth=\"0\" Contrast=\"1\"/>\n</Grading>\n"},
        {"graphics\\terrain\\ground.tex", Noise("ground", 512).repeated(24)},
        {RulesFile, Rules()},
        {"credits.xml",
         "<Credits>\n  <Section Name=\"Corvane\">\n    <Line>The Korvath team</Line>\n  </Section>\n</Credits>\n"}};
    // Mods that replace one of these files name this archive in an "Archive" attribute.
    contents.Archives[CommonArchive] = {
        {HudFile, "<Hud>\n  <Compass Opacity=\"1\"/>\n  <Crosshair Style=\"cross\"/>\n</Hud>\n"},
        {"ui\\markers.xml", "<Markers Enemies=\"true\" Loot=\"true\"/>\n"},
        {"sound\\campfire.xml", "<Stories Cut=\"radio\"/>\n"},
        {"sound\\wind.snd", Noise("wind", 4096)}};
    contents.Archives[WorldArchive] = {{"worlds\\main\\heights.map", Noise(edition.Code + "heights", 256).repeated(16)},
                                       {"worlds\\main\\wildlife.xml", "<Wildlife Herds=\"12\" Predators=\"5\"/>\n"},
                                       {"worlds\\main\\roads.map", Noise(edition.Code + "roads", 700)}};
    // Only editions with a second patch name get this archive; an empty name would otherwise
    // create one called just ".fat".
    if (!edition.SecondPatchName.isEmpty())
        contents.Archives[edition.SecondPatchName + ".fat"] = {{"ui\\regional.xml", "<Region Code=\"chn\"/>\n"}};

    AddEditorFiles(contents);
    return contents;
}
} // namespace SampleGames
