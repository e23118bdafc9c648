/*
 * Checks the view of what was last installed, which sets the recorded packages against those now
 * in the folder and can turn the record into the selection. The tests make the two differ by
 * removing packages, settings or bytes of the record between steps. A record that is missing or
 * damaged has to be told in a dialog and must leave the selection as it is.
 */
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "tests/window/library/LibraryTest.h"

using Languages::GetString;

namespace
{
using InstalledView = LibraryTest;
using InstalledRecord = LibraryTest;

TEST_P(InstalledView, ListsTheLastInstallAndMakesItTheSelection)
{
    Add("boats.k3", Plain("Boats").Set("DefaultInclude", "true").Option("0", "<b>Size", {{"A & B"}}));
    Add("hud.k3", Plain("Hud"));
    Add("sky.k3", Sky().Set("DefaultInclude", "true"));
    Start();
    Inspect("Night Sky");
    StepOption(0, "nextValue");
    Install();

    Close();
    // Without the settings, neither the selection nor the option "Full" can come back from
    // anywhere but the record.
    Platform::RemoveFile(Game.Program.Path(SettingsFileName()));
    Platform::RemoveFile(Game.PackagePath("boats.k3"));
    Start();
    // Night Sky starts selected by its default, so these two clicks give the opposite of what was
    // installed.
    Toggle("Hud");
    Toggle("Night Sky");
    ClickInMenu("InstalledButton");
    Hover(Row("ic", "Hud"));
    Screenshot("installed");
    EXPECT_FALSE(IsVisible("mainControlsMain"));
    // The text before this header tells of packages no longer in the folder, the text after it of
    // those still there.
    const QStringList sections = Description().split(GetString(Text::InstalledPresentHeader));
    // Names and values come from the package, so their "<" and "&" must appear as text and not act
    // as markup.
    EXPECT_THAT(sections.first(), HasText("<li>Boats<ul><li>&lt;b&gt;Size: A &amp; B</li></ul></li>"));
    EXPECT_THAT(sections.last(), HasText("<ul><li>Night Sky<ul><li>Moon: Full</li></ul></li></ul>"));

    Click("button_ip_apply");
    Decline(Text::InstalledViewTitle);
    EXPECT_EQ(Listed(), "+Hud, Night Sky");
    Click("button_ip_apply");
    Confirm(Text::InstalledViewTitle);
    AwaitList("Hud, +Night Sky");
    // Applying brings back the option too: a fresh start had put it at its first value, "Half".
    EXPECT_EQ(Controller().PackageAt(1)->Options->at(0).SelectedValue(), "Full");

    Click("button_ipclose");
    EXPECT_TRUE(IsVisible("mainControlsMain"));
    EXPECT_EQ(Description(), "");
}

TEST_P(InstalledRecord, AMissingOrDamagedOneChangesNothing)
{
    Add("boats.k3", Plain("Boats"));
    Add("hud.k3", Plain("Hud"));
    Start();
    Toggle("Hud");
    ClickInMenu("InstalledButton");
    EXPECT_EQ(Confirm(Text::InstalledViewTitle), GetString(Text::NothingInstalled));

    const GameFolder game = Controller().Core->RequiredGame();
    Records::WriteInstalledPackages(game, {{"boats.k3", "Boats"}, {"sky.k3", "Sky"}});
    const QString record = Records::InstalledPackagesPath(game);
    const QByteArray whole = Platform::ReadFile(record);
    Platform::ReplaceFile(record, whole.chopped(3));
    // Told, rather than an open view that shows what the description held before.
    ClickInMenu("InstalledButton");
    EXPECT_EQ(Confirm(Text::InstalledViewTitle), GetString(Text::InstalledRecordDamaged));
    EXPECT_TRUE(IsVisible("mainControlsMain"));
    EXPECT_FALSE(Controller().InstalledViewOpen);

    Platform::ReplaceFile(record, whole);
    ClickInMenu("InstalledButton");
    // The view is already open on a whole record, so the key press must read the record again to
    // notice the damage.
    Platform::ReplaceFile(record, whole.chopped(3));
    Press(Qt::Key_F);
    EXPECT_EQ(Confirm(Text::InstalledViewTitle), GetString(Text::InstalledRecordDamaged));
    EXPECT_EQ(Listed(), "Boats, +Hud");
    // Boats is in the record, so it would be selected had any of it been applied.
    EXPECT_FALSE(Controller().PackageAt(0)->Include);

    Press(Qt::Key_Escape);
    EXPECT_TRUE(IsVisible("mainControlsMain"));
}

FOR_EVERY_EDITION(InstalledView);
FOR_EDITIONS(InstalledRecord, GameType::KV5);
} // namespace
