/*
 * Builds sample packages, loads them as the program does, and checks the HTML that
 * DescriptionPages makes of their descriptions. A PackageBuilder goes through Load into a sample
 * game and comes back as a Package; BodyOf then turns its BBCode and header strip into a body,
 * extracting pictures into a temporary folder on the way. Tests look at three results: the body,
 * the files in that folder, and the program's log. The later tests send snapshots, credits, help
 * texts and the shipped wiki pages the same way or check them directly.
 */
#include "ModInstallerData/controller/descriptions/DescriptionPages.h"

#include "ModInstallerData/controller/descriptions/DescriptionPictures.h"

#include "ModInstallerData/controller/descriptions/HelpTexts.h"
#include "ModInstallerData/controller/descriptions/PackageDescription.h"
#include "ModInstallerData/controller/descriptions/WikiPage.h"
#include "ModInstallerData/controller/texts/Languages.h"
#include "ModInstallerData/editors/savegames/SnapshotDescription.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/Hashes.h"
#include "ModInstallerDataCore/formats/ShownText.h"
#include "ModInstallerDataCore/packages/Credits.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "tests/support/Printers.h"
#include "tests/support/TestGame.h"

using SampleGames::PackageBuilder;
using testing::AllOf;
using testing::Not;

class Descriptions : public testing::Test
{
protected:
    Descriptions()
    {
        QFile::copy(KORVATH_MAIN_DATA_FILE, game.Program.Path("bin/ModInstaller.bin"));
        Languages::LoadDefaultLanguage();
    }

    // The file is called Mod.k3 whatever name the builder was given; Extracted and the expected
    // log lines rely on that. The core is gone when this returns, so the shared pointer is what
    // keeps the package alive.
    std::shared_ptr<Package> Load(const PackageBuilder& package) const
    {
        game.AddPackage("Mod.k3", package);
        CoreClass core(GameType::KV5);
        core.LoadPackagesC();
        return core.Packages.at(0);
    }

    // The BBCode and the header strip are made anew on each call, so a changed option selection
    // shows in the next body.
    QString BodyOf(const Package& package)
    {
        return pages.Body(PackageDescription::BbCode(package), &package.LoadData,
                          PackageDescription::HeaderStrip(package, pages.Look));
    }

    // The first hash is of the picture's name as the description spells it, not of the entry's
    // name in the package. As hashes alone make up the file name, no path or odd character of a
    // picture name reaches the disk.
    QString Extracted(const QString& name) const
    {
        return temp.Path(QString("tmp%1%2").arg(CRC32::Hash(name)).arg(CRC32::Hash(QString("Mod.k3"))));
    }

    TestGame game;
    TestFolder temp;
    const Edition& edition = Edition::Of(GameType::KV5);
    // Must stay below temp and edition, because members are initialised in the order of their
    // declaration and this one uses both. The first colour is half transparent on purpose: the
    // page must still show it as a plain #FBA536.
    DescriptionPages pages{edition, {QColor(0xfb, 0xa5, 0x36, 0x80), Qt::blue, Qt::white}, temp.Path()};
};

TEST_F(Descriptions, PlaceholdersAreFilledInTheTextAndTheStyleSheet)
{
    EXPECT_EQ(pages.Body("::modified:files:: ::settings:file:: ::saves:file:: ::game:exe:: ::mi:exe:: "
                         "::main:color:: ::header:color:: ::text:color:: ::red:color::"),
              "<p>ModifiedFilesKV5 SettingsKV5 ModInstallerSavesKV5.bin Korvath5.exe VeldraModInstaller "
              "#FBA536 #0000FF #FFFFFF #ff0000</p>");
    // Page puts the given body in as it is, without a paragraph around it. That no ":color::"
    // remains shows that the style sheet names no colour placeholder that is not filled.
    EXPECT_THAT(pages.Page("x"),
                AllOf(HasText(".header-text {color: #0000FF;"), HasText("<body>x</body>"), Not(HasText(":color::"))));
}

// Of the four pictures one is extracted. shot.png is found in spite of its folder and letter case,
// twice.png fits two entries, ../gone.png fits none, and huge.png is one byte over the limit.
TEST_F(Descriptions, APictureIsExtractedOnceUnderANameOfOurOwn)
{
    const auto package =
        Load(PackageBuilder("Mod")
                 .Set("Description", "[img]shot.png[/img][img]twice.png[/img][img]../gone.png[/img][img]huge.png[/img]")
                 .Entry("media/Shot.PNG", "pixels")
                 .Entry("a/twice.png", "a")
                 .Entry("b/twice.png", "b")
                 .Entry("media/huge.png", QByteArray(DescriptionPictures::LargestPicture + 1, '\0')));

    EXPECT_THAT(BodyOf(*package), AllOf(HasText("src=\"" + Extracted("shot.png") + '"'), HasText("src=\"twice.png\""),
                                        HasText("src=\"huge.png\"")));
    EXPECT_EQ(FolderContents(temp.Path()).size(), 1);
    EXPECT_EQ(temp.Read(QFileInfo(Extracted("shot.png")).fileName()), "pixels");
    EXPECT_THAT(game.Program.Log(), AllOf(HasText("Picture ../gone.png was not found in Mod.k3"),
                                          HasText("Picture media/huge.png of Mod.k3 is larger than 64 MiB")));

    // With the package deleted, shot.png can come just from the file extracted before, so a known
    // picture needs no second look into the package. The whole description, which also names
    // pictures that were not extracted, does need the package and throws.
    QFile::remove(game.PackagePath("Mod.k3"));
    EXPECT_THAT(pages.Body("[img]shot.png[/img]", &package->LoadData), HasText(Extracted("shot.png")));
    EXPECT_THROW(BodyOf(*package), Error);
}

TEST_F(Descriptions, APackageIsSearchedOnceForEachPictureAndForSoManyPictures)
{
    // The repeated name must count once, or it would use up the limit by itself. With the 512
    // numbered names after it there are more than the 256 allowed, so shot.png at the very end
    // keeps its bare name although the package holds it.
    QString description = QString("[img]gone.png[/img]").repeated(1'000);
    for (int number = 0; number < 2 * DescriptionPages::MostPictures; ++number)
        description += QString("[img]gone %1.png[/img]").arg(number);
    const auto package = Load(PackageBuilder("Mod")
                                  .Set("Description", description + "[img]shot.png[/img]")
                                  .Entry("media/shot.png", "pixels"));

    EXPECT_THAT(BodyOf(*package), AllOf(HasText(R"(src="gone.png")"), HasText(R"(src="shot.png")")));
    const QString log = game.Program.Log();
    EXPECT_EQ(log.count(" was not found in Mod.k3"), DescriptionPages::MostPictures);
    EXPECT_THAT(log, HasText("The description of Mod.k3 names more than 256 pictures; the others are not shown"));
}

TEST_F(Descriptions, HeaderTextsAndPictureNamesCannotBringMarkup)
{
    // This name has characters that must be escaped in a page, yet the picture has to be looked up
    // and hashed under its plain spelling.
    const QString oddName = "R&D [1].png";
    const auto package = Load(PackageBuilder("Mod")
                                  .Set("Header2", "<img src=\"/etc/x\"> [imgpath]a[/imgpath]")
                                  .Set("HeaderPicture1", "\"><a href=\"file:x")
                                  .Set("HeaderPicture3", oddName)
                                  .Entry(oddName, "pixels"));

    // A typed imgpath marker must be escaped like HTML, since real picture names are marked with
    // it. The quote in HeaderPicture1 would otherwise end the href and start a link of its own.
    const QString body = BodyOf(*package);
    EXPECT_THAT(body, HasText(R"(<tr><td style="text-align:center;font-family:'KVZ Title';font-size:18px;color:#fff">)"
                              "&lt;img src=&quot;/etc/x&quot;&gt; &#91;imgpath&#93;a&#91;/imgpath&#93;</td></tr>"));
    EXPECT_THAT(body, HasText(R"(<a href="&quot;&gt;&lt;a href=&quot;file:x" isHeader="1">)"));
    EXPECT_THAT(body, HasText(QString(R"(<a href="%1" isHeader="1"><img src="%1")").arg(Extracted(oddName))));
}

TEST_F(Descriptions, NamesFromOutsideBringNoMarkup)
{
    const QString marked = "[b]Bold[/b] [url=http://x.test]link[/url] <i>it</i>";
    const QString shown =
        "&#91;b&#93;Bold&#91;/b&#93; &#91;url=http://x.test&#93;link&#91;/url&#93; &lt;i&gt;it&lt;/i&gt;";
    // All letters are alike, so the two checks at the end belong together: one finds LongestName
    // letters before the dots, the other rules out a run that is one letter longer.
    const QString longName(1'000'000, u'f');
    const SavesEntry snapshot{
        .Name = marked, .Files = {marked, longName}, .Times = {marked, "0"}, .Sizes = {marked, "1"}, .IDs = {"a", "b"}};
    const auto package = Load(PackageBuilder(marked).Set("Author", marked));
    const std::pair<const char*, QString> shownPages[] = {
        {"snapshot", pages.Body(SnapshotDescription(snapshot))},
        {"package", BodyOf(*package)},
        {"credits", pages.Body(Credits::ReturnBBCredits(GameType::KV5, "1", {}, {package}))},
    };
    for (const auto& [page, body] : shownPages)
    {
        SCOPED_TRACE(page);
        // The address itself may appear, as it is part of the escaped text. Followed by a quote it
        // would be the end of an href, that is, a working link.
        EXPECT_THAT(body, AllOf(HasText(shown), Not(HasText("<strong>Bold")), Not(HasText("http://x.test\""))));
    }
    // One each for the name, the file, the time and the size of the snapshot.
    EXPECT_EQ(shownPages[0].second.count(shown), 4);
    EXPECT_THAT(shownPages[0].second, AllOf(HasText(longName.left(ShownText::LongestName) + "..."),
                                            Not(HasText(longName.left(ShownText::LongestName + 1)))));
}

TEST_F(Descriptions, TheDependencyBoxFollowsTheSelectedOption)
{
    // With "None" (0) neither condition holds, so the box has no link and no list. With "Rich" (2)
    // both ">0" and "2" hold. In the link an asterisk parts the alternatives of one dependency and
    // a comma ends each dependency, which gives two list items for three packages.
    const auto package = Load(PackageBuilder("Mod")
                                  .Option("0", "Sky", {{"None", {"0"}}, {"Plain", {"1"}}, {"Rich", {"2"}}})
                                  .Dependency("or", {"A.k3", "B [HD].k3"}, {{"OptionVal", ">0"}})
                                  .Dependency("and", {"C.k3"}, {{"OptionVal", "2"}}));
    EXPECT_THAT(BodyOf(*package), AllOf(HasText("Needs other packages"), Not(HasText("<a ")), Not(HasText("<li>"))));

    package->SelectOption("0", 2);
    EXPECT_THAT(BodyOf(*package), HasText(R"(href="select_deps;A.k3*B &#91;HD&#93;.k3,C.k3,")"));
    EXPECT_EQ(BodyOf(*package).count("<li>"), 2);
}

TEST_F(Descriptions, HelpNamesTheCurrentPathsAndTheChangelog)
{
    // The saves path looks like a tag on purpose: it has to arrive escaped. An unknown button
    // yields an empty text instead of an error.
    const HelpContext context{edition, game.Location.PatchFile, "/saves/[b]", "Mended the fog."};
    EXPECT_THAT(HelpText("button_patch", context), HasText(game.Location.Executable));
    EXPECT_THAT(HelpText("profile_path", context), HasText("/saves/&#91;b&#93;"));
    EXPECT_THAT(HelpText("fat_path", context), AllOf(HasText("Korvath 5"), HasText("Korvath5.exe")));
    EXPECT_TRUE(HelpText("button_updates", context).endsWith("Mended the fog."));
    EXPECT_EQ(HelpText("button_unknown", context), "");
}

TEST_F(Descriptions, TheShippedWikiPagesLeaveNoTagUnconverted)
{
    const std::vector<WikiPage> wiki = WikiPage::LoadAll();
    ASSERT_FALSE(wiki.empty());
    EXPECT_THAT(wiki.back().BbCode, HasText("[credits]"));
    for (const WikiPage& page : wiki)
    {
        // The credits mark is taken out first because the next check allows no opening bracket at
        // all. Unconverted tags stay in the body as text, so a misspelt tag on a shipped page
        // shows up here, and a misspelt placeholder in the check after it. A shipped page can
        // therefore not use a literal bracket either.
        const QString body = pages.Body(QString(page.BbCode).remove("[credits]"));
        EXPECT_THAT(body, Not(HasText("["))) << page.Title.toStdString();
        EXPECT_FALSE(body.contains(QRegularExpression(R"(::\w+:\w+::)"))) << page.Title.toStdString();
    }
}
