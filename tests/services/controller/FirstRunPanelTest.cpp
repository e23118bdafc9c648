/*
 * Checks the panel that asks for a profile and a language on the first run. Each test writes its
 * profile files into the program folder, builds the panel from what lies there, then selects
 * entries and reads the lists, the language and the settings name back. The two lists are linked,
 * as selecting a profile also marks its language.
 */
#include "ModInstallerData/controller/settings/FirstRunPanel.h"

#include "ModInstallerData/controller/texts/Languages.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"

using testing::AllOf;
using testing::Not;

namespace
{
class FirstRunPanelTest : public testing::Test
{
protected:
    // The folder is searched during this call, so the profiles must be written before it. German
    // carries version "1" to be an outdated translation beside the current English.
    static FirstRunPanel Panel()
    {
        return {
            {{"English", "English", "Us", "en", Languages::CurrentVersion}, {"Deutsch", "German", "Ute", "de", "1"}},
            "SettingsKV5",
            FirstRunPanel::ProfileFiles("SettingsKV5")};
    }

    /// The captions, with a star before a marked one.
    static QString Shown(const ListButtonModel& list)
    {
        QStringList captions;
        for (const ListButton& entry : list.Entries())
            captions << (entry.ButtonState == ListButton::State::Marked ? "*" : "") + entry.ButtonContent;
        return captions.join(", ");
    }

    TestProgramFolder program;
};

TEST_F(FirstRunPanelTest, WithoutProfilesItOffersTheLanguagesAndStartsWithTheSystems)
{
    // Neither file is a profile here: one belongs to another prefix and the other does not end in
    // .xml.
    program.Write("SettingsKV6_other.xml", "<Settings/>");
    program.Write("SettingsKV5_old.xml.bak", "<Settings/>");
    FirstRunPanel panel = Panel();
    EXPECT_EQ(Shown(panel.LanguageEntries), "*Select by system, English, Deutsch");
    EXPECT_EQ(panel.Language(), "detect");
    EXPECT_EQ(panel.SettingsName(), std::nullopt);

    panel.SelectLanguage(2);
    // The entries run from 0 to 2, so 3 names none and the earlier choice stays.
    panel.SelectLanguage(3);
    EXPECT_EQ(Shown(panel.LanguageEntries), "Select by system, English, *Deutsch");
    EXPECT_EQ(panel.Language(), "de");

    EXPECT_EQ(panel.DescribeLanguage(0), "");
    EXPECT_THAT(panel.DescribeLanguage(1), AllOf(HasText("]Us["), Not(HasText("Outdated"))));
    EXPECT_THAT(panel.DescribeLanguage(2), AllOf(HasText("]German["), HasText("Outdated translation")));
}

TEST_F(FirstRunPanelTest, AProfileBringsItsLanguageAndAnUnreadableOneNone)
{
    program.Write("SettingsKV5.xml", "<Settings><Language>en</Language></Settings>");
    program.Write("SettingsKV5_a.xml.xml", "<Settings><Language>DE</Language></Settings>");
    program.Write("SettingsKV5_broken.xml", "<Settings><Language>de");
    FirstRunPanel panel = Panel();
    EXPECT_EQ(Shown(panel.ProfileEntries), "*Default, SettingsKV5_a.xml.xml, SettingsKV5_broken.xml");
    EXPECT_EQ(Shown(panel.LanguageEntries), "Select by system, *English, Deutsch");
    EXPECT_EQ(panel.SettingsName(), "SettingsKV5");

    panel.SelectProfile(1);
    // Only one ending is taken off the file name, so that the name with ".xml" added leads back to
    // the same file.
    EXPECT_EQ(panel.SettingsName(), "SettingsKV5_a.xml");
    EXPECT_EQ(panel.Language(), "de");
    EXPECT_THAT(panel.DescribeProfile(1), HasText("Deutsch (German)"));

    panel.SelectProfile(2);
    // An unreadable profile leaves the language empty instead of "detect", and no entry is marked.
    EXPECT_EQ(panel.Language(), "");
    EXPECT_EQ(Shown(panel.LanguageEntries), "Select by system, English, Deutsch");
    EXPECT_THAT(program.Log(), HasText("SettingsKV5_broken.xml"));
}
} // namespace
