/*
 * Checks what the program reads from its main data file, a ZIP archive with config.xml and the
 * language files. A test writes such an archive into a temporary program folder with Write, loads
 * a language where texts matter, and then queries the reader concerned. The loaded language and
 * its package texts are reached through static functions and outlive a single call, so the order
 * of loads within a test matters.
 */
#include "ModInstallerData/controller/texts/MainDataFile.h"

#include "ModInstallerData/controller/backgrounds/LoadingTexts.h"
#include "ModInstallerData/controller/descriptions/WikiPage.h"
#include "ModInstallerData/controller/texts/Languages.h"
#include "ModInstallerDataCore/formats/ZipWriter.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"

#include <QLocale>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace
{
// Five digits long, because string ids are looked up as text of five characters.
constexpr auto First = static_cast<Text>(10001);
constexpr auto Second = static_cast<Text>(10002);

struct TestLanguage
{
    QString File;
    QString NameEN;
    QString ISO;
    QString Strings;
    QString Packages = {};
};

// In this raw string \n is a backslash and a letter, which the language reader turns into a line
// break. The spaces around "more" are there to show that they are kept.
const TestLanguage English{"English.xml", "English", "en",
                           R"(<string id="10001">one</string><string id="10002">two\n more </string>)"};

class MainData : public testing::Test
{
protected:
    /// The first language is the default one.
    void Write(const QString& sections, const std::vector<TestLanguage>& languages = {English}) const
    {
        ZipWriter zip;
        QString list;
        for (const auto& [file, name, iso, strings, packages] : languages)
        {
            // The list is still empty just for the first language, which therefore gets
            // default="1" while later ones get 0.
            list += QString(R"(<language file="%1" default="%2"/>)").arg(file).arg(int{list.isEmpty()});
            // The four values are inserted in a single pass, so a percent sign followed by a digit
            // in the strings would not be replaced again. Strings and packages go in as markup,
            // unescaped.
            zip.Add(file, QString("<ModInstallerLanguage><Info><Name>n</Name><NameEN>%1</NameEN><Author>a</Author>"
                                  "<ISO>%2</ISO><Version>1</Version></Info><Strings>%3</Strings>%4"
                                  "</ModInstallerLanguage>")
                              .arg(name, iso, strings, packages)
                              .toUtf8());
        }
        zip.Add("config.xml",
                ("<ModInstaller><Languages>" + list + "</Languages>" + sections + "</ModInstaller>").toUtf8());
        zip.Save(program.Path("bin/ModInstaller.bin"));
    }

    // LoadLanguage changes its argument to the code it chose, so "detect" can come back as "cs".
    // The copy taken here makes that result available to the caller.
    static QString Load(QString code)
    {
        Languages::LoadLanguage(code);
        return code;
    }

    TestProgramFolder program;
};
} // namespace

TEST_F(MainData, WorkerCountsAreFactorsOfTheProcessorCount)
{
    const auto countFor = [&](const QString& factor, const QString& name = "Packing") {
        Write(QString(R"(<Multithreads><Multithread name="VerifyDll">1</Multithread>
            <Multithread name="VerifyDat">1</Multithread><Multithread name="Packages">1</Multithread>
            <Multithread name="%1">%2</Multithread></Multithreads>)")
                  .arg(name, factor));
        return MainDataFile::ReadWorkerCounts(4).Packing;
    };
    // With four processors, 1.9 gives 7.6, cut to 7. Both 0.2 and -3 end below one and are raised
    // to 1. The comma in "0,5" is taken as a group separator, not a decimal point, so the factor
    // is 5 and the count 20.
    const std::pair<QString, int> cases[] = {{"1.9", 7}, {"0.2", 1}, {"-3", 1}, {"0,5", 20}, {" +2e0 ", 8}};
    for (const auto& [factor, count] : cases)
        EXPECT_EQ(countFor(factor), count) << factor.toStdString();
    EXPECT_THROW(countFor("many"), FormatError);
    // Leaves Packages stated twice and Packing missing.
    EXPECT_THROW(countFor("1", "Packages"), FormatError);
}

TEST_F(MainData, AMissingSectionIsNoneADamagedFileThrowsAndAMissingOneEndsTheProcess)
{
    // The exit happens in a child process, so the test goes on. The child's message can still be
    // checked because it was written to the log in the program folder.
    EXPECT_EXIT(MainDataFile::GetConfig("Wiki"), testing::ExitedWithCode(0), "");
    EXPECT_THAT(program.Log(), HasText("Main data file doesn't exist!"));
    program.Write("bin/ModInstaller.bin", "no archive");
    EXPECT_THROW(MainDataFile::GetConfig("Wiki"), Error);
    Write({});
    EXPECT_FALSE(MainDataFile::GetConfig("Wiki"));
}

TEST_F(MainData, TheCodeOrTheSystemChoosesTheLanguageAndTheDefaultFillsItsGaps)
{
    // Two languages have the code cs, and the one listed later supplies the text. Its string is
    // found although it lies inside a group. It has no second string, so that one comes from the
    // default language.
    Write({}, {English,
               {"Old.xml", "Old", "cs", R"(<string id="10001">old</string>)"},
               {"lang/czech.xml", "Czech", "cs", R"(<group><string id="10001">jedna</string></group>)"}});
    const struct
    {
        QString System, Wanted, Loaded, Text;
    } cases[] = {{"en_GB", "cs", "cs", "jedna"},
                 {"cs_CZ", "detect", "cs", "jedna"},
                 {"cs_CZ", "", "cs", "jedna"},
                 {"cs_CZ", "fr", "en", "one"},
                 {"fr_FR", "detect", "en", "one"}};
    for (const auto& [system, wanted, loaded, text] : cases)
    {
        SCOPED_TRACE((system + " " + wanted).toStdString());
        QLocale::setDefault(QLocale(system));
        EXPECT_EQ(Load(wanted), loaded);
        EXPECT_EQ(Languages::GetString(First), text);
        EXPECT_EQ(Languages::GetString(Second), "two\r\n more ");
    }
    // The default locale applies to the whole process and would otherwise carry over into later
    // tests.
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(Languages::GetAllLanguages().size(), 3u);
}

TEST_F(MainData, TextsAreFoundByFiveCharacterIdsAndTakeReplacementsInOrder)
{
    Write({}, {{"English.xml", "English", "en", R"(<string id="10001">:a: :a: :b: :c:</string><string id="10002"/>
        <string id=" 1234">padded</string><string id="4321">short</string>)"}});
    Load("en");
    // The first replacement turns each :a: into :b:, and the second then turns all three :b: into
    // :a:. The name :c: has no replacement and stays as it is.
    EXPECT_EQ(Languages::GetString(First, {{"a", ":b:"}, {"b", ":a:"}}), ":a: :a: :a: :c:");
    EXPECT_EQ(Languages::GetString(Second), "Missing string!");
    // The number 1234 is padded with a space to five characters, which matches " 1234". The id
    // "4321" has four characters and is not found.
    EXPECT_EQ(Languages::GetString(static_cast<Text>(1234)), "padded");
    EXPECT_EQ(Languages::GetString(static_cast<Text>(4321)), "Missing string!");
}

TEST_F(MainData, AFaultyLanguageIsLoggedAndLeavesWhatWasLoaded)
{
    // Wrong.xml is rejected because its name doesn't match the English name German. French.xml
    // repeats an id: the first text is kept and the repetition is logged.
    Write({}, {English,
               {"Wrong.xml", "German", "de", R"(<string id="10001">eins</string>)"},
               {"French.xml", "French", "fr", R"(<string id="10001">un</string><string id="10001">une</string>)"}});
    Load("en");
    EXPECT_EQ(Load("de"), "de");
    EXPECT_EQ(Languages::GetString(First), "one");
    EXPECT_THAT(program.Log(), HasText("Language file Wrong.xml doesn't have right format!"));

    Load("fr");
    EXPECT_EQ(Languages::GetString(First), "un");
    EXPECT_THAT(program.Log(), HasText("Error when loading language."));
}

TEST_F(MainData, ALanguageCanTranslatePackages)
{
    Write({}, {English,
               {"Czech.xml", "Czech", "cs", "", R"(<Packages><Package FileName="Sky.K3"><Name>Nebe</Name><Description/>
                <Options><Option ID="0" Name="Jas"><option>a</option><option>b</option></Option></Options>
                </Package></Packages>)"}});
    Load("cs");
    // The file name is written as Sky.K3 but found in lower case.
    const LanguagePackage sky = LanguagePackageTexts::Get().value("sky.k3");
    // Cleared for later tests, after the package has been copied out.
    LanguagePackageTexts::Set({});
    EXPECT_EQ(sky.Name, "Nebe");
    EXPECT_THAT(sky.Options["0"].Vals, ElementsAre("a", "b"));
}

TEST_F(MainData, AWikiPageBeginsWithItsTitleAndMayBeALanguageText)
{
    Write("<Wiki><WikiPage id=\"7\">Title \n  a  \n\nb</WikiPage><WikiPage id=\"3\" "
          "descriptionStringID=\"10002\"/></Wiki>");
    Load("en");
    const std::vector<WikiPage> pages = WikiPage::LoadAll();
    ASSERT_EQ(pages.size(), 2u);
    // The first line becomes the heading and keeps its trailing space, while the lines below are
    // trimmed and the empty one is preserved. Pages keep the order of the file, so id 3 follows id
    // 7.
    EXPECT_EQ(pages[0].BbCode, "[mainheader]Title [/mainheader]\na\n\nb");
    EXPECT_EQ(pages[1].Id, 3);
    EXPECT_EQ(pages[1].BbCode, "[mainheader]two[/mainheader]\nmore");
}

TEST_F(MainData, LoadingTextsDoNotRepeatWithinACycle)
{
    Write(R"(<LoadingTexts><KV4/><KV5><LoadingText>a</LoadingText><LoadingText stringID="10001"/>
        <LoadingText>c</LoadingText></KV5></LoadingTexts>)");
    Load("en");
    LoadingTexts texts = LoadingTexts::Load("KV5");
    QSet<QStringList> orders;
    for (int cycle = 0; cycle < 200; ++cycle)
    {
        // Braces evaluate their elements from left to right, so the list has the order in which
        // the texts were selected.
        const QStringList shown{texts.Select({}), texts.Select({}), texts.Select({})};
        ASSERT_THAT(shown, UnorderedElementsAre("a", "one", "c"));
        orders.insert(shown);
    }
    // Three texts have six possible orders. If these are equally likely, the chance that one is
    // missing after 200 cycles is below one in a hundred trillion.
    EXPECT_EQ(orders.size(), 6);
    // An edition without texts returns the text that was passed in.
    EXPECT_EQ(LoadingTexts::Load("KV4").Select("current"), "current");
}
