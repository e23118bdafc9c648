/*
 * Checks how the loaded packages become what the lists show: their categories, the rows of each
 * view, the wording of their dependencies, and the selection made by a link. The tests add
 * packages with Add, then pass the shared list to the function in question, which in part writes
 * its results back into the packages. Names are compared without regard to case where files are
 * matched.
 */
#include "ModInstallerData/controller/lists/Dependencies.h"
#include "ModInstallerData/controller/lists/ListBuilder.h"
#include "ModInstallerData/controller/texts/Languages.h"
#include "ModInstallerDataCore/formats/ShownText.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"

#include <QFile>

using Languages::GetString;

namespace
{
class PackageListTest : public testing::Test
{
protected:
    PackageListTest()
    {
        // The data file has to be in its place before the default language is loaded.
        QFile::copy(KORVATH_MAIN_DATA_FILE, program.Path("bin/ModInstaller.bin"));
        Languages::LoadDefaultLanguage();
    }

    // The reference stays valid while more packages are added, because the list holds pointers and
    // only those move when it grows. Index always equals the position in the list, and the file
    // name is the name with ".k3", which the dependencies refer to.
    Package& Add(const QString& name, const QString& category = Package::NoCategory)
    {
        Package& package = *packages.emplace_back(std::make_shared<Package>());
        package.Index = static_cast<int>(packages.size()) - 1;
        package.Name = name;
        package.LoadData.FileName = name + ".k3";
        package.Category = category;
        return package;
    }

    // The id has to be a configured one, as the result of the search is used without a check.
    static QString ConfiguredName(const QString& id)
    {
        const std::vector<Category> configured = LoadCategories({}, {});
        return std::ranges::find(configured, id, &Category::ID)->Name;
    }

    TestProgramFolder program;
    PackageList packages;
};

TEST_F(PackageListTest, OwnCategoriesComeFirstAndJoinAConfiguredOneOfTheirName)
{
    const QString twelve = ConfiguredName("12");
    Add("a", Package::OwnCategoryId).OwnCategory = "Mine";
    Add("b", Package::OwnCategoryId).OwnCategory = twelve;
    Add("c", Package::OwnCategoryId).OwnCategory = "Mine";

    // "Mine" becomes category 100000 just once although two packages name it, and "b" joins the
    // configured 12, which moves to the front with it. The saved states follow as pairs of id and
    // collapsed.
    const auto categories = LoadCategories(packages, {{"100000", true}, {"12", true}, {"99", false}, {"0", true}});

    QStringList ids, collapsed;
    for (const Category& category : categories)
    {
        // ids still lacks this category, so its size is the position that Index must match.
        EXPECT_EQ(category.Index, ids.size());
        ids << category.ID;
        if (category.Collapsed)
            collapsed << category.ID;
    }
    EXPECT_THAT(ids.mid(0, 4), testing::ElementsAre("100000", "12", "1", "2"));
    EXPECT_EQ(ids.count("12"), 1);
    // 99 comes out collapsed although its saved state says false.
    EXPECT_EQ(collapsed.join(' '), "100000 12 99 0");
    EXPECT_EQ(categories.back().Name, GetString(Text::DefaultCategory));
}

TEST_F(PackageListTest, EachViewListsItsPackages)
{
    Package& sky = Add("Night Sky", "1");
    sky.DefaultInclude = true;
    sky.OnlyOne = {"sky"};
    sky.SelectState = PackageState::InConflict;
    Add(Package::NoName, "1").SelectState = PackageState::InConflict;
    Package& hud = Add("Hud", "2");
    hud.Description = "Dark at NIGHT";
    hud.SelectState = PackageState::InConflict;
    hud.DependencyMissing = true;
    Add("Night Script", "3").IsScriptPackage = true;
    Add("Boats", Package::OwnCategoryId).OwnCategory = "Mine";
    Add("Stray", "77");
    const std::vector<Category> categories{
        {"100000", "Mine", 0, false}, {"1", "Looks", 1, false}, {"2", "Menus", 2, true}, {"3", "Code", 3, false}};

    // Without a search the packages stand under their categories: a collapsed one shows only its
    // header, one with nothing to list shows none, and "Stray" is missing as 77 is not among them.
    // Two letters do not start a search yet, three do. "nig" looks at names, "nig*" also finds Hud
    // by its description, and "***" lists every named package that is no script. The conflict view
    // takes no notice of the search text.
    const std::pair<ListBuilder::View, QString> cases[] = {
        {{}, "[Mine] Boats [Looks] Night Sky [+Menus]"},
        {{.SearchText = "ni"}, "[Mine] Boats [Looks] Night Sky [+Menus]"},
        {{.DebugMarkers = true}, "[Mine] Boats [Looks] Night Sky - DEFAULT - ONLYONE [+Menus]"},
        {{.Scripts = true}, "[Code] Night Script"},
        {{.SearchText = "nIG", .DebugMarkers = true}, "Night Sky"},
        {{.SearchText = "n*i/g"}, "Night Sky"},
        {{.SearchText = "nig*"}, "Night Sky Hud"},
        {{.SearchText = "nig/"}, ""},
        {{.SearchText = "***"}, "Night Sky Hud Boats Stray"},
        {{.SearchText = "nig", .Scripts = true}, "Night Script"},
        {{.Conflicts = true, .SearchText = "boats"}, "Night Sky Hud " + GetString(Text::DependencyMissingSuffix)}};

    for (const auto& [view, expected] : cases)
    {
        const std::vector<ListButton> entries = ListBuilder::Build(packages, categories, view);
        QStringList shown;
        for (const ListButton& entry : entries)
        {
            const QString header = (entry.ButtonIsCollapsed ? "[+" : "[") + entry.ButtonContent + ']';
            // Headers are told from packages by their style and put in brackets, with a plus when
            // collapsed.
            shown << (entry.ButtonStyle == "ListButtonHeader" ? header : entry.ButtonContent);
        }
        EXPECT_EQ(shown.join(' '), expected);

        for (const auto& package : packages)
        {
            // A package knows its row in the latest list, counted with the headers, or -1 if it is
            // not shown. As the cases run on the same packages, a row left over from the view
            // before would be found out here.
            const auto entry = std::ranges::find(entries, QString::number(package->Index), &ListButton::ButtonID);
            EXPECT_EQ(package->ListRow, entry == entries.end() ? -1 : entry - entries.begin());
        }
    }
}

TEST_F(PackageListTest, ADependencyWithoutANameReadsAsItsLoadedPackages)
{
    Add("Sky");
    Add("Hud");
    Add("[url=x]Odd[/url]");
    const auto dependency = [](DependencyAction action, const QStringList& files, std::optional<QString> name = {}) {
        return PackageDependency{{}, name, action, files};
    };
    using enum DependencyAction;
    // "Gone.k3" is not loaded and drops out of the first name, and "hud.K3" still finds Hud. A
    // name that was given, such as "Any sky", is kept and only gets the optional mark in front.
    Add("Needy").Dependencies = {dependency(And, {"Sky.k3", "Gone.k3", "hud.K3"}), dependency(Or, {"Sky.k3", "Hud.k3"}),
                                 dependency(Optional, {"Sky.k3"}), dependency(Optional, {"Sky.k3"}, "Any sky"),
                                 dependency(Or, QStringList(10'000, "[url=x]Odd[/url].k3"))};

    BuildPackagesDependencies(packages);

    QStringList names;
    // value() throws if a dependency was left without a name.
    for (const PackageDependency& named : *packages.back()->Dependencies)
        names << named.Name.value();
    const QString optional = "[b]" + GetString(Text::DependencyOptional) + ":[/b] ";
    // The square brackets are escaped, so the name cannot act as markup in the text around it.
    const QString odd = "&#91;url=x&#93;Odd&#91;/url&#93;";
    EXPECT_THAT(names.first(4), testing::ElementsAre("Sky [b]" + GetString(Text::DependencyAnd) + "[/b] Hud",
                                                     "Sky [b]" + GetString(Text::DependencyOr) + "[/b] Hud",
                                                     optional + "Sky", optional + "Any sky"));
    // Another package's name is shown as it stands, and a list that names it over and over ends soon.
    EXPECT_TRUE(names.back().startsWith(odd + " [b]") && names.back().endsWith(odd + "..."))
        << names.back().toStdString();
    EXPECT_LT(names.back().size(), 2 * ShownText::LongestName);
}

TEST_F(PackageListTest, TheLinkIncludesTheFirstOfEachGroupThatHasNoneIncluded)
{
    for (const char* name : {"A", "B", "C", "D"})
        Add(name);
    packages[1]->SetIncluded(true);

    // Commas part the groups and stars the alternatives within one. B is already included, so A is
    // left alone, and the unknown file changes nothing. In the last group C is taken although D is
    // written first, so the order of the package list decides and not that of the link. The comma
    // at the end adds no group.
    IncludeDependencies(packages, "select_deps;a.k3*b.k3,gone.k3,d.k3*C.K3,");

    QString included;
    for (const auto& package : packages)
        included += package->Include ? package->Name : "-";
    EXPECT_EQ(included, "-BC-");
}
} // namespace
