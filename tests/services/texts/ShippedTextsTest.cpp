/*
 * Tests the data file named by KORVATH_MAIN_DATA_FILE itself, not a sample. The fixture copies it
 * into a fresh program folder and loads the default language, and the tests then query the texts
 * and settings through static calls.
 */
#include "ModInstallerData/controller/backgrounds/LoadingTexts.h"
#include "ModInstallerData/controller/texts/Languages.h"
#include "ModInstallerData/controller/texts/MainDataFile.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"

#include <QRegularExpression>

class ShippedTexts : public testing::Test
{
protected:
    ShippedTexts()
    {
        // `program` is built before this body runs and has made "bin", which QFile::copy would not
        // create.
        QFile::copy(KORVATH_MAIN_DATA_FILE, program.Path("bin/ModInstaller.bin"));
        Languages::LoadDefaultLanguage();
    }

    TestProgramFolder program;
};

// The code can name a text only through the enumeration `Text`, so its header lists every id in use.
TEST_F(ShippedTexts, EnglishHasATextForEveryIdOfTheCodeAndTheConfiguration)
{
    const QString sources = Platform::ReadFile(KORVATH_SOURCE_DIR "/ModInstallerData/controller/texts/TextIds.h") +
                            Platform::ReadFile(KORVATH_SOURCE_DIR "/data/config.xml");
    int ids = 0;
    // Matches `Name = 123` in the header and `stringID="123"` in the configuration; group 1 holds
    // just the digits.
    for (const auto& id : QRegularExpression(R"((?:\w+ = |[sS]tringID=")(\d+))").globalMatch(sources))
    {
        ++ids;
        EXPECT_NE(Languages::GetString(static_cast<Text>(id.captured(1).toInt())), "Missing string!")
            << id.captured().toStdString();
    }
    // A pattern that matches nothing would let the loop pass without a single check.
    EXPECT_GT(ids, 200);
    EXPECT_THAT(program.Log(), testing::Not(HasText("Error")));
}

TEST_F(ShippedTexts, TheConfigurationServesEveryEdition)
{
    for (const LanguageClass& language : Languages::GetAllLanguages())
        EXPECT_EQ(language.Version, Languages::CurrentVersion);
    EXPECT_EQ(MainDataFile::ReadWorkerCounts(8).Packing, 8);
    for (const Edition& edition : Edition::All())
        EXPECT_NE(LoadingTexts::Load(edition.Code).Select({}), "") << edition.Code.toStdString();
}
