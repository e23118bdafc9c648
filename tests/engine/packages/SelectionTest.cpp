/*
 * Checks package selection on six small packages: which are included, which clash, which lack a
 * dependency, and how presets and credits reflect that. The fixture adds the packages to a test
 * game, loads them into one core and condenses their states into a short string. Select sets the
 * flags and has the core work out the states, while Import hands it a preset. The core keeps its
 * state between calls, so each step of a test builds on the one before.
 */
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/packages/Credits.h"
#include "ModInstallerDataCore/packages/selection/Preset.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "tests/support/Printers.h"
#include "tests/support/TestGame.h"

using SampleGames::PackageBuilder;

namespace
{
class Selecting : public testing::Test
{
protected:
    Selecting()
    {
        game.AddPackage("a.k3", PackageBuilder("a").Set("Author", "Ann").OnlyOne("sky"));
        // The child is in the same group as its parent, yet "b" alone gives "b-" without a
        // conflict. Beside "a" both are marked, as "b!-!".
        game.AddPackage("b.k3", PackageBuilder("b").OnlyOne("sky").Child("x", PackageBuilder().OnlyOne("sky")));
        game.AddPackage("c.k3", PackageBuilder("c").Dependency("optional", {"gone.k3"}).Dependency("", {"gone.k3"}));
        // A.K3 stands for a.k3: the row "acd" comes out without "?" only if file names match
        // whatever their case.
        game.AddPackage("d.k3", PackageBuilder("d").Dependency("and", {"A.K3", "c.k3"}));
        game.AddPackage("e.k3", PackageBuilder("e").Dependency("or", {"a.k3", "c.k3"}));
        game.AddPackage("f.k3", PackageBuilder("f")
                                    .Option("q", "Quality", {{"Low", {"low"}}, {"High", {"high"}}})
                                    .Dependency("and", {"c.k3"}, {{"OptionID", "q"}, {"OptionVal", "high"}}));
        core.LoadPackagesC();
    }

    // The package must be loaded, because the iterator that the search returns is dereferenced as
    // it is.
    Package& Named(QChar name) { return **std::ranges::find(core.Packages, QString(name), &Package::Name); }

    /// The included packages: "!" after one in conflict, "?" after one that misses a dependency, "-" for a child.
    QString States() const
    {
        QString states;
        for (const auto& package : core.Packages)
        {
            if (package->SelectState != PackageState::Excluded)
                states += package->IsNamed() ? package->Name : "-";
            // A missing dependency wins over a conflict, so a package with both shows only "?".
            if (package->SelectState == PackageState::InConflict)
                states += package->DependencyMissing ? '?' : '!';
        }
        return states;
    }

    QString Select(const QString& names)
    {
        // This is a substring test, which is enough for names of one letter: "abc" includes a, b
        // and c.
        for (const auto& package : core.Packages)
            package->Include = names.contains(package->Name);
        core.VerifySelectedPackages();
        return States();
    }

    // Returns the file names that the preset lists and the core has not loaded. The temporary
    // document lives until the call has returned, so its Root stays valid meanwhile.
    QString Import(const QString& packages)
    {
        return core.PresetImportRead(MIXDocument::Parse("<P><Packages>" + packages + "</Packages></P>").Root);
    }

    TestGame game;
    CoreClass core{GameType::KV5};
};

TEST_F(Selecting, FindsConflictsAndUnmetDependencies)
{
    const struct
    {
        const char* Included;
        int Quality;
        QString States;
    } cases[] = {{"", 0, ""},       {"b", 0, "b-"},  {"abc", 0, "a!b!-!c"}, {"ad", 0, "ad?"},
                 {"acd", 0, "acd"}, {"e", 0, "e?"},  {"ce", 0, "ce"},       {"f", 0, "f"},
                 {"f", 1, "f?"},    {"cf", 1, "cf"}, {"f", 7, "f"}};
    for (const auto& row : cases)
    {
        // The rows share one core, so the option is set anew for each. Index 7 follows a row with
        // High: if it were merely ignored, High would remain chosen and f would show "f?".
        Named(u'f').SelectOption("q", row.Quality);
        EXPECT_EQ(Select(row.Included), row.States);
        EXPECT_EQ(core.SelectionValid, !row.States.contains(u'!') && !row.States.contains(u'?')) << row.Included;
    }
}

TEST_F(Selecting, APresetBringsBackTheSelectionAndItsOptions)
{
    Named(u'f').SelectOption("q", 1);
    Select("bcf");
    const MIXDocument preset = MIXDocument::Load(Preset::FromSelection(GameType::KV5, core.Packages).ToBytes());
    // Both the option and the selection now differ from the preset, so the import has to drop a
    // and d as well as bring back the rest.
    Named(u'f').SelectOption("q", 0);
    Select("ad");

    EXPECT_EQ(Preset::ReadGame(preset), GameType::KV5);
    EXPECT_EQ(core.PresetImportRead(preset.Root), "");
    EXPECT_EQ(States(), "b-cf");
    EXPECT_EQ(Named(u'f').Options->at(0).SelectedIndex, 1);
}

TEST_F(Selecting, APresetNamesWhatIsNotLoadedAndAMalformedOneChangesNothing)
{
    EXPECT_EQ(Import("<Package FileName='x.k3'/><Package FileName='E.K3'/><Package FileName='a.k3' Selected='false'/>"
                     "<Package FileName='y.k3'/>"),
              "x.k3, y.k3");
    // The "?" also shows that a.k3 stayed out, since e is content with either a.k3 or c.k3.
    EXPECT_EQ(States(), "e?");

    // A valid a.k3 precedes each broken element. An import that applied packages while still
    // reading would leave a included.
    for (const QString broken :
         {"<Package/>", "<Package FileName='f.k3'><Options><Option ID='q'>x</Option></Options></Package>"})
        EXPECT_THROW(Import("<Package FileName='a.k3'/>" + broken), FormatError);
    EXPECT_EQ(States(), "e?");
}

TEST_F(Selecting, TheCreditsNameIncludedPackagesAndTranslators)
{
    Select("ab");
    const std::vector<LanguageClass> languages = {{.NameEN = "Czech", .Author = "Jan"}, {.NameEN = "English"}};

    const auto credits =
        MIXDocument::Load(Credits::WithModsSection("<Credits><Team/></Credits>", languages, core.Packages));
    QStringList lines;
    for (const MIXElement* element : credits.Root.Descendants())
        lines << element->Name + element->AttributeValue("Name") + ' ' + element->Value;
    // b has no author and its unnamed child gets no line, nor does the language without an author.
    EXPECT_EQ(lines, (QStringList{"Team ", "SectionMods ", "Line a - Ann", "Line b", "Line Czech translation - Jan"}));

    EXPECT_THAT(Credits::ReturnBBCredits(GameType::KV5, "v7", languages, core.Packages),
                testing::AllOf(HasText("v7"), HasText("[color=::main:color::]Jan"), HasText("Ann[/color] - a")));
}
} // namespace
