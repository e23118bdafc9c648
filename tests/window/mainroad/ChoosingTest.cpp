/*
 * Follows the user through choosing packages: selecting, setting options, solving conflicts,
 * adding dependencies, searching and reading the wiki. Most checks compare the list as text, in
 * which "+" marks a selected package and "!" one whose conflict or dependency is unsolved; others
 * read the description, the option rows or the saved settings. Several tests close and start the
 * window again or change package files while it is open, to see what carries over. The last tests
 * run for one edition only, through a second name for the same fixture.
 */
#include "ModInstallerDataCore/platform/Files.h"
#include "UILibrary/html/HtmlPanel.h"
#include "tests/window/harness/FramesSeen.h"
#include "tests/window/mainroad/MainRoadTest.h"

#include <QSignalSpy>
#include <QTest>

using testing::Not;

namespace
{
class Choosing : public MainRoadTest
{
protected:
    // Finds the link by probing the view from its top left corner, every 20 pixels across and
    // every 5 down. The whole search repeats until the layout has a link, and the position of the
    // hit is kept for the click, which goes one pixel further in.
    void ClickLinkInDescription() const
    {
        QPoint link;
        const auto findLink = [&] {
            for (link.ry() = 0; link.y() < View().height(); link.ry() += 5)
            {
                for (link.rx() = 0; link.x() < View().width(); link.rx() += 20)
                {
                    if (View().LinkAt(link))
                        return true;
                }
            }
            return false;
        };
        Await("a link", findLink);
        QTest::mouseClick(Window.get(), Qt::LeftButton, {}, View().mapToScene(link + QPoint(1, 1)).toPoint());
    }

    // Reads the value from the model by the name of its role, so it does not depend on the row
    // being drawn.
    QString OptionValue(int row) const
    {
        const PackageOptionUI& rows = Controller().OptionRows;
        return rows.index(row).data(rows.roleNames().key("valueText")).toString();
    }
};

TEST_P(Choosing, SelectionOptionsAndCollapsedCategoriesSurviveAClose)
{
    Add("sky.k3", Sky());
    Add("boats.k3", Plain("Boats").Set("OwnCategory", "Sea"));
    Add("hud.k3", Plain("Hud").Set("DefaultInclude", "true"));
    Start();
    EXPECT_EQ(Listed(), "Boats, +Hud, Night Sky");

    // Hud is selected by default, so finding it unselected after the restart shows that the saved
    // choice goes before the default.
    Toggle("Hud");
    Toggle("Sea");
    EXPECT_TRUE(Row("ic", "Sea")->property("collapsed").toBool());
    Toggle("Night Sky");
    Inspect("Night Sky");
    EXPECT_THAT(Description(), HasText("bay"));
    EXPECT_EQ(OptionValue(0), "Half");
    EXPECT_LE(Bounds("packageDescription").bottom(), Bounds("packageOptionScrollView").top());
    // "Half" is the first value, so the step back goes round to the last, "New", and the step
    // forward returns to the first.
    for (const auto& [arrow, value] : {std::pair("previousValue", "New"), {"nextValue", "Half"}, {"nextValue", "Full"}})
    {
        StepOption(0, arrow);
        EXPECT_EQ(OptionValue(0), value);
    }
    Inspect("Hud");
    EXPECT_FALSE(IsVisible("packageOptionScrollView"));
    Close();

    Start();
    // Boats is missing here because its category, Sea, is still collapsed.
    EXPECT_EQ(Listed(), "Hud, +Night Sky");
    EXPECT_TRUE(Row("ic", "Sea")->property("collapsed").toBool());
    Inspect("Night Sky");
    EXPECT_EQ(OptionValue(0), "Full");

    // Its first press selects, and its second, which comes as a double click, takes the selection back.
    const QSignalSpy doubled(Item("ic"), SIGNAL(rowDoubleClicked(QString)));
    DoubleClick(Row("ic", "Hud"));
    AwaitIdle();
    EXPECT_EQ(doubled.size(), 1);
    EXPECT_EQ(Listed(), "Hud, +Night Sky");

    ClickInMenu("ClearButton");
    Decline(Text::ClearSelectionTitle);
    Toggle("Hud");
    // The settings are read while the window is still open, so the change must have been saved
    // without a close.
    EXPECT_THAT(Saved().List.Packages, testing::Contains(SavedPackage{"hud.k3", true}));

    ClickInMenu("ClearButton");
    Confirm(Text::ClearSelectionTitle);
    AwaitIdle();
    // Clearing returns to the defaults and not to an empty selection: Hud stays selected by its
    // own default, while Night Sky is dropped and its option goes from "Full" back to index 0.
    EXPECT_EQ(Listed(), "+Hud, Night Sky");
    EXPECT_THAT(Saved().List.Packages, testing::Contains(SavedPackage{"sky.k3", false, {{"0", 0}}}));
}

TEST_P(Choosing, AConflictTakesTheInstallButtonsPlaceUntilItIsSolved)
{
    // Both packages name the same group, "night", of which only one may be selected.
    Add("bright.k3", Plain("Bright").OnlyOne("night"));
    Add("dark.k3", Plain("Dark").OnlyOne("night"));
    Add("hud.k3", Plain("Hud"));
    Start();

    Toggle("Bright");
    EXPECT_TRUE(IsVisible("button_pack"));
    Toggle("Dark");
    EXPECT_EQ(Listed(), "!Bright, !Dark, Hud");
    EXPECT_FALSE(IsVisible("button_pack"));
    Hover(Row("ic", "Hud"));
    Screenshot("conflict");

    Click("button_conflicting");
    EXPECT_EQ(Listed(), "!Bright, !Dark");
    // The filter holds on to Bright although the conflict is solved, so that the list does not
    // change under the pointer; the next click on the button ends it.
    Toggle("Bright");
    EXPECT_EQ(Listed(), "Bright, +Dark");
    Click("button_conflicting");
    EXPECT_EQ(Listed(), "Bright, +Dark, Hud");
    EXPECT_TRUE(IsVisible("button_pack"));
    EXPECT_FALSE(IsVisible("button_conflicting"));
}

TEST_P(Choosing, TheDescriptionsLinkSelectsWhatAPackageNeedsUnderItsOptions)
{
    for (const char* name : {"Boats", "Clouds", "Docks", "Eels"})
        Add(name + QString(".k3"), Plain(name));
    // Both needs apply only while the option has the value "full". The "and" group wants all its
    // packages, the "or" group any one of them.
    Add("sky.k3", Sky()
                      .Dependency("and", {"Boats.k3", "Docks.k3"}, {{"OptionVal", "full"}})
                      .Dependency("or", {"Clouds.k3", "Eels.k3"}, {{"OptionVal", "full"}}));
    Start();
    Toggle("Night Sky");
    Inspect("Night Sky");
    EXPECT_THAT(Description(), Not(HasText("Boats")));

    StepOption(0, "nextValue");
    EXPECT_EQ(Listed(), "Boats, Clouds, Docks, Eels, !Night Sky");
    Await("the dependencies", [this] { return Description().contains("Boats"); });
    Screenshot("dependencies");
    ClickLinkInDescription();
    Confirm(Text::SelectDependenciesTitle);

    // Of the "or" group the first package, Clouds, is enough, so Eels stays unselected.
    EXPECT_EQ(Listed(), "+Boats, +Clouds, +Docks, Eels, +Night Sky");
    EXPECT_TRUE(IsVisible("button_pack"));
}

TEST_P(Choosing, AdultContentIsAskedAboutOnlyWhenItIsIncluded)
{
    Add("gore.k3", Plain("Gore").Set("Plus18", "true"));
    Start();

    Toggle("Gore");
    Screenshot("question");
    Decline(Text::AdultContentTitle);
    EXPECT_EQ(Listed(), "Gore");
    Toggle("Gore");
    Confirm(Text::AdultContentTitle);
    EXPECT_EQ(Listed(), "+Gore");
    // Taking the package out again brings no question, so no dialog is answered here.
    Toggle("Gore");
    EXPECT_EQ(Listed(), "Gore");
}

TEST_P(Choosing, TypingFiltersTheListFromTheThirdLetter)
{
    Add("sky.k3", Sky());
    Add("bay.k3", Plain("Bay Boats"));
    Add("hud.k3", Plain("Hud"));
    Start();

    Click("search_input");
    Type("ba");
    // Two letters leave the list whole.
    EXPECT_EQ(Listed(), "Bay Boats, Hud, Night Sky");
    Type("y");
    EXPECT_THAT(Captions("ic"), testing::ElementsAre("Bay Boats"));
    Type("*");
    // The star widens the search: Night Sky has "bay" only in its description.
    EXPECT_EQ(Listed(), "Bay Boats, Night Sky");
    Toggle("Night Sky");

    Click("search_input");
    // The cursor goes to the end first, so that the two deletions take "*" and "y" and leave "ba",
    // which no longer filters. What was selected under the filter stays selected.
    Press(Qt::Key_End);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Listed(), "Bay Boats, Hud, +Night Sky");
}

TEST_P(Choosing, TheWikiShowsEveryPageAndLeadsBackToTheList)
{
    Add("sky.k3", Sky().Set("Author", "Ilse Marrow"));
    Start();

    ClickInMenu("wikiButton");
    EXPECT_FALSE(IsVisible("ic"));
    QStringList pages;
    for (const QString& title : Captions("wic"))
    {
        Hover(Row("wic", title));
        // The text follows the pointer with some delay, so the wait goes on until it differs from
        // all pages seen so far. This needs every page to have a text of its own.
        Await("the page " + title, [&] { return !Description().isEmpty() && !pages.contains(Description()); });
        pages << Description();
        if (pages.size() == 1)
            Screenshot("wiki");
    }
    EXPECT_THAT(pages, testing::Contains(HasText("Ilse Marrow")));

    Click("button_wclose");
    EXPECT_EQ(Description(), "");
    Toggle("Night Sky");
    EXPECT_EQ(Listed(), "+Night Sky");
}

FOR_EVERY_EDITION(Choosing);

using ChoosingInKV5 = Choosing;

TEST_P(ChoosingInKV5, AStoredValueOutOfRangeBecomesTheFirstOnceShown)
{
    Add("sky.k3", Sky());
    Add("hud.k3", Plain("Hud"));
    // One index beyond the last value and one below the first.
    for (const char* stored : {"7", "-1"})
    {
        SCOPED_TRACE(stored);
        Game.Program.Write(SettingsFileName(), QByteArray("<Settings><Language>en</Language><ZipPairs>") +
                                                   "<File FileName='sky.k3' Include='true'><Options><Option ID='0'>" +
                                                   stored + "</Option></Options></File></ZipPairs></Settings>");
        Start();
        Inspect("Night Sky");
        EXPECT_EQ(OptionValue(0), "Half");
        // The next window's row must see the pointer come.
        Inspect("Hud");
        Close();
        // The corrected index is what gets saved, and the package keeps its selection.
        EXPECT_THAT(Saved().List.Packages, testing::Contains(SavedPackage{"sky.k3", true, {{"0", 0}}}));
    }
}

TEST_P(ChoosingInKV5, AReloadShowsTheShownPackageAnewWithItsOptionsOrClearsBothInTheSameFrame)
{
    Add("boats.k3", Plain("Boats"));
    Add("sky.k3", Sky());
    Start();
    Inspect("Night Sky");
    StepOption(0, "nextValue");
    struct Frame
    {
        QString Listed;
        bool Described = false;
        bool Options = false;
    };
    // Notes for each frame what the list, the description and the options show together, so that a
    // state lasting a single frame is caught as well.
    FramesSeen<Frame> frames(*Window, [this] {
        return Frame{Listed(), Description().contains(">Night Sky<"), IsVisible("packageOptionScrollView")};
    });
    // No frame shows the package without its options, the options without it, or either without its entry.
    const auto expectEveryFrameWhole = [&] {
        // Without any frame the check below would pass without having looked at anything.
        ASSERT_FALSE(frames.Seen().empty());
        std::vector<size_t> wrong;
        for (size_t frame = 0; frame < frames.Seen().size(); ++frame)
        {
            const Frame& seen = frames.Seen()[frame];
            // Whole means that description and options are both there or both gone, and that a
            // described package is also in the list.
            if (seen.Described != seen.Options || (seen.Described && !seen.Listed.contains("Night Sky")))
                wrong.push_back(frame);
        }
        EXPECT_THAT(wrong, testing::IsEmpty()) << "of " << frames.Seen().size() << " frames";
        // Starts afresh, so that the next check judges only the frames of its own reload.
        frames.Forget();
    };
    // The pointer rests on the description, as one reads it, while a file changes beside the window.
    Hover("packageDescription");
    // The start may already have logged refreshes, so the reloads are counted from here.
    const int reloads = Game.Program.Log().count("Refreshing packages...");
    const auto awaitReload = [&](int count) {
        Await("the reload", [&] { return Game.Program.Log().count("Refreshing packages...") == reloads + count; });
        AwaitIdle();
    };

    // The same file name replaces the package on disk, and the window has to notice that by
    // itself.
    Add("sky.k3", Sky("Stars over the [b]harbour[/b]."));
    awaitReload(1);
    Await("the new description", [this] { return Description().contains("harbour"); });
    EXPECT_TRUE(IsVisible("packageOptionScrollView"));
    EXPECT_EQ(OptionValue(0), "Full");
    // The option rows must belong to the entry as it is after the reload, which is second in the
    // list.
    EXPECT_EQ(Controller().OptionsPackageIndex, Controller().PackageAt(1)->Index);
    expectEveryFrameWhole();

    Platform::RemoveFile(Game.PackagePath("sky.k3"));
    awaitReload(2);
    EXPECT_EQ(Listed(), "Boats");
    EXPECT_EQ(Description(), "");
    EXPECT_FALSE(IsVisible("packageOptionScrollView"));
    expectEveryFrameWhole();
}

FOR_EDITIONS(ChoosingInKV5, GameType::KV5);
} // namespace
