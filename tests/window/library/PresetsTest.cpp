/*
 * Takes presets through the window both ways: exported by the menu and a file dialog, imported by
 * dropping a file. An import first asks, then selects what the preset names and sets its options,
 * and finally lists the packages it could not find. The other tests cover presets that are
 * refused, with their messages, and the ending that a typed file name gets.
 */
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/window/library/LibraryTest.h"

using Languages::GetString;

namespace
{
using Presets = LibraryTest;
using PresetFailures = LibraryTest;
using PresetNames = LibraryTest;

TEST_P(Presets, ExportedAndImportedGivesTheSameSelectionAndOptions)
{
    Add("boats.k3", Plain("Boats"));
    Add("hud.k3", Plain("Hud"));
    Add("sky.k3", Sky());
    Start();
    Toggle("Boats");
    Toggle("Night Sky");
    Inspect("Night Sky");
    StepOption(0, "nextValue");

    ClickInMenu("PresetButton");
    Pick(Downloads.Path("Evening"));
    EXPECT_THAT(Confirm(Text::PresetTitle), HasText(Downloads.Path("Evening.k3p")));

    Close();
    // With the settings gone, the selection and the option can only come from the preset.
    Platform::RemoveFile(Game.Program.Path(SettingsFileName()));
    Platform::RemoveFile(Game.PackagePath("boats.k3"));
    Start();
    // Hud is not in the preset, so the import has to take it out again: the selection is replaced,
    // not added to.
    Toggle("Hud");
    Drop({Downloads.Path("Evening.k3p")});
    // Both dialogs have the same title: the first asks whether to import, the second lists what is
    // missing.
    Confirm(Text::PresetTitle);
    EXPECT_EQ(Confirm(Text::PresetTitle), GetString(Text::PresetPackagesMissing, {{"list", "boats.k3"}}));

    EXPECT_EQ(Listed(), "Hud, +Night Sky");
    Install();
    EXPECT_EQ(Game.ReadGameFile(SampleGames::SkyFile), "moon full");
}

TEST_P(PresetFailures, AreToldAndChangeNothing)
{
    Add("hud.k3", Plain("Hud").Set("DefaultInclude", "true"));
    Start();
    const auto preset = [](const QByteArray& content) {
        return "<ModInstallerPreset>" + content + "</ModInstallerPreset>";
    };
    // In turn: an element left open, another root element, a game type that is no number, a
    // package without a file name, and a sound preset for another game, which gets a message of
    // its own.
    const std::pair<QByteArray, Text> cases[] = {
        {"<ModInstallerPreset>", Text::PresetMalformed},
        {"<Settings><GameType>6</GameType><Packages/></Settings>", Text::PresetMalformed},
        {preset("<GameType>six</GameType><Packages/>"), Text::PresetMalformed},
        {preset("<GameType>6</GameType><Packages><Package/></Packages>"), Text::PresetMalformed},
        {preset("<GameType>8</GameType><Packages/>"), Text::PresetForOtherGame},
    };
    for (const auto& [bytes, message] : cases)
    {
        Drop({Downloads.Write("a.k3p", bytes)});
        EXPECT_EQ(Confirm(Text::PresetTitle), GetString(message, {{"file", "a.k3p"}}));
    }
    // Beyond the limits of any document from outside, which the log names with the file.
    const QByteArray package = "<Package FileName='a.k3'/>";
    // 125,000 packages with one attribute each make exactly 250,000, and the elements around them
    // go beyond it. In the same way 16 << 20 spaces are exactly 16 MiB, and the markup adds the
    // rest.
    const std::pair<QByteArray, QString> beyond[] = {
        {preset("<GameType>6</GameType><Packages>" + package.repeated(125'000) + "</Packages>"),
         " has more than 250000 elements and attributes"},
        {preset("<GameType>6</GameType><Packages>" + QByteArray(16 << 20, ' ') + "</Packages>"),
         " is larger than 16 MiB"},
    };
    for (const auto& [bytes, logged] : beyond)
    {
        const QString path = Downloads.Write("b.k3p", bytes);
        Drop({path});
        EXPECT_EQ(Confirm(Text::PresetTitle), GetString(Text::PresetMalformed, {{"file", "b.k3p"}}));
        EXPECT_THAT(Game.Program.Log(), HasText(path + logged));
    }
    // This one is valid and empty, so accepting it would clear the selection; declining must keep
    // Hud.
    Drop({Downloads.Write("a.k3p", preset("<GameType>6</GameType><Packages/>"))});
    Decline(Text::PresetTitle);
    EXPECT_EQ(Listed(), "+Hud");

    ClickInMenu("PresetButton");
    // No file can be created in /proc, whatever the user's rights, so the writing is sure to fail.
    Pick("/proc/a.k3p");
    EXPECT_EQ(Confirm(Text::PresetTitle), GetString(Text::PresetNotWritten, {{"file", "/proc/a.k3p"}}));
}

TEST_P(PresetNames, OnlyANameThatDoesNotEndInTheEndingIsExtended)
{
    // The ending counts even without a dot before it, so "Dawnk3p" stays as it is. Another ending
    // is kept and extended, not replaced: "Noon.txt" becomes "Noon.txt.k3p".
    Start();
    // Each name is new, so that no question of replacing a file comes between.
    const std::pair<QString, QString> names[] = {
        {"Evening", "Evening.k3p"},
        {"Night.k3p", "Night.k3p"},
        {"Dawnk3p", "Dawnk3p"},
        {"Noon.txt", "Noon.txt.k3p"},
    };
    for (const auto& [typed, saved] : names)
    {
        ClickInMenu("PresetButton");
        Pick(Downloads.Path(typed));
        EXPECT_EQ(Confirm(Text::PresetTitle), GetString(Text::PresetExported, {{"file", Downloads.Path(saved)}}));
        EXPECT_TRUE(Platform::FileExists(Downloads.Path(saved))) << saved.toStdString();
    }
}

FOR_EVERY_EDITION(Presets);
FOR_EDITIONS(PresetFailures, GameType::KV5);
FOR_EDITIONS(PresetNames, GameType::KV5);
} // namespace
