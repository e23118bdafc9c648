/*
 * Covers the view for packages that bring a script, of which the game folder holds one at a time.
 * Choosing a package there writes its script, provided that the root's record of installed
 * packages names the loader; on opening, the view marks the package whose script matches the
 * file's contents. The fixture writes the packages before a test starts the window. Tests that are
 * not about installing the loader put it straight into the record.
 */
#include "ModInstallerData/controller/library/GameScript.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/window/library/LibraryTest.h"

using Languages::GetString;

namespace
{
class Scripts : public LibraryTest
{
protected:
    Scripts()
    {
        Add("Script Loader.k3", Plain("Loader"));
        // The placeholder with a 1 takes the second text of the chosen value, the plain one the
        // first: Dawn, with "6" and "am", gives "am 6".
        Add("time.k3", PackageBuilder("Time")
                           .Option("0", "Hour", {{"Dawn", {"6", "am"}}, {"Dusk", {"7", "pm"}}})
                           .Script("Time.lua", "**ModInstallerOption**1** **ModInstallerOption**", {"am 6", "pm 7"}));
        // The only value is "clear", so choosing this package writes clear.lua. The script "storm"
        // can get into the game folder only from outside, yet it still belongs to this package.
        Add("weather.k3", PackageBuilder("Weather")
                              .Option("0", "Sky", {{"Clear", {"clear"}}})
                              .Script("storm.lua", "storm", {}, {{"OptionVal", "storm"}})
                              .Script("clear.lua", "clear", {}, {{"OptionVal", "clear"}}));
    }

    // Stands in for an installation of the loader. It asks the running controller for the game, so
    // the window must have been started before.
    void RecordLoader() const
    {
        Records::WriteInstalledPackages(Controller().Core->RequiredGame(), {{"Script Loader.k3", "Loader"}});
    }

    // Clicks a package in the scripts view and answers the dialog that follows, whether it tells
    // of success or failure.
    void Choose(const QString& caption, Text expected)
    {
        Toggle(caption);
        EXPECT_EQ(Confirm(Text::ScriptsTitle), GetString(expected));
    }

    const QString script = Game.Location.Root + (GetParam() == GameType::KV4 ? "bin/script.lua" : "script.lua");
};
using ScriptRules = Scripts;

TEST_P(Scripts, OneIsWrittenOnceTheLoaderIsInstalledAndRecognisedLater)
{
    Start();
    // The main list leaves out the packages with scripts, and the scripts view shows nothing but
    // them.
    EXPECT_EQ(Listed(), "Loader");
    Click("button_scripts");
    EXPECT_EQ(Listed(), "Time, Weather");
    Choose("Time", Text::ScriptLoaderMissing);
    EXPECT_FALSE(QFile::exists(script));

    Click("button_scrclose");
    Toggle("Loader");
    Install();
    Click("button_scripts");
    Choose("Weather", Text::ScriptInstalled);
    EXPECT_EQ(Platform::ReadFile(script), "clear");
    Inspect("Time");
    StepOption(0, "nextValue");
    Choose("Time", Text::ScriptInstalled);
    EXPECT_EQ(Platform::ReadFile(script), "pm 7");
    // Time's script took the place of Weather's in the same file, so the mark moves with it.
    EXPECT_EQ(Listed(), "+Time, Weather");
    Screenshot("scripts");

    // The file changes while the view is closed, so the mark must come from comparing contents on
    // opening. A text that belongs to no package marks none.
    for (const auto& [bytes, listed] : {std::pair("storm", "Time, +Weather"), std::pair("by hand", "Time, Weather")})
    {
        Click("button_scrclose");
        Platform::ReplaceFile(script, bytes);
        Click("button_scripts");
        EXPECT_EQ(Listed(), listed);
    }
}

TEST_P(ScriptRules, TheOldScriptStaysWhenTheNewOneFails)
{
    // Two scripts whose names differ only in folder and case.
    Add("twice.k3", PackageBuilder("Twice").Script("a.lua", "1").Entry("x/A.lua", "2"));
    Add("long.k3", PackageBuilder("Long").Script("long.lua", QByteArray(2'000'000, '-')));
    Add("huge.k3", PackageBuilder("Huge").Script("huge.lua", QByteArray(GameScript::LargestScript + 1, '-')));
    Start();
    RecordLoader();
    Press(Qt::Key_C);
    Choose("Weather", Text::ScriptInstalled);

    // Two cannot be read, the other not written: the disk fills up halfway through it.
    Choose("Twice", Text::ScriptFailed);
    Choose("Huge", Text::ScriptFailed);
    {
        // The limit lies below the 2,000,000 bytes of this script, and it is lifted at the end of
        // the block, before the log and the lists are checked.
        const FileSizeLimit fullDisk(1'000'000);
        Choose("Long", Text::ScriptFailed);
    }
    EXPECT_EQ(Platform::ReadFile(script), "clear");
    EXPECT_EQ(Listed(), "Huge, Long, Time, Twice, +Weather");
    // One line for each of the three failures: Twice, Huge and Long.
    EXPECT_EQ(Game.Program.Log().count("Can't write script to game dir!"), 3);
    EXPECT_THAT(Game.Program.Log(), HasText("huge.k3: FormatError: huge.lua is larger than 16 MiB"));

    Press(Qt::Key_Escape);
    EXPECT_EQ(Listed(), "Loader");
}

TEST_P(ScriptRules, TheLoaderCountsOnlyInTheRootsRecordWhichTheInstalledViewPassesOver)
{
    Start();
    const GameFolder game = Controller().Core->RequiredGame();
    // Has the program write a record, keeps its bytes and removes the file, so that the test can
    // put the record where it wants.
    const auto record = [&](const QString& fileName, const QString& name) {
        Records::WriteInstalledPackages(game, {{fileName, name}});
        const QString path = Records::InstalledPackagesPath(game);
        const QByteArray bytes = Platform::ReadFile(path);
        Platform::RemoveFile(path);
        return bytes;
    };
    // Both are made before either is put in place, as the first would take the writing of the second.
    const QByteArray beside = record("Script Loader.k3", "Beside");
    const QByteArray otherCase = record("script loader.k3", "Root");
    const QByteArray loader = record("Script Loader.k3", "Root");
    const QString root = game.Root() + Records::InstalledName;
    // Neither record may count: this one names the loader correctly but lies in the data folder,
    // the other lies in the root but spells the file name in lower case.
    Platform::ReplaceFile(game.DataFolder() + Records::InstalledName, beside);
    Platform::ReplaceFile(root, otherCase);

    Click("button_scripts");
    Choose("Time", Text::ScriptLoaderMissing);
    EXPECT_FALSE(QFile::exists(script));
    Click("button_scrclose");
    ClickInMenu("InstalledButton");
    EXPECT_THAT(Description(), testing::AllOf(HasText("<li>Beside</li>"), testing::Not(HasText("Root"))));
    Click("button_ipclose");

    // Only the root's record changes, so it alone decides that the script may now be written.
    Platform::ReplaceFile(root, loader);
    Click("button_scripts");
    Choose("Time", Text::ScriptInstalled);
    EXPECT_EQ(Platform::ReadFile(script), "am 6");
}

TEST_P(ScriptRules, TheScriptsModeShowsOnlyThem)
{
    Start({"-scripts"});
    Toggle("Time");
    EXPECT_THAT(Confirm(Text::ScriptsTitle), HasText("Korvath5.exe"));

    // A usual start comes first because recording the loader needs a running controller.
    Start();
    RecordLoader();
    Close();
    Platform::ReplaceFile(script, "storm");
    Start({"-scripts"});
    EXPECT_EQ(Listed(), "Time, +Weather");
    Choose("Time", Text::ScriptInstalled);
    EXPECT_EQ(Platform::ReadFile(script), "am 6");

    // In this mode there is no main list to return to, so closing the view closes the window.
    Click("button_scrclose");
    Await("the window to close", [&] { return !Window->isVisible(); });
}

FOR_EVERY_EDITION(Scripts);
FOR_EDITIONS(ScriptRules, GameType::KV5);
} // namespace
