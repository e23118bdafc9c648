/*
 * Checks how the settings are read, written back and saved in the background. The file tests write
 * XML by hand, read it through SettingsFile and look at the values or at the exact text that is
 * written again. Reading fills a Settings object step by step, so after a fault it matters what
 * was already in it. The last two tests use SettingsWriter, where Queue hands over a state and
 * Flush waits for the save and tells whether it failed.
 */
#include "ModInstallerData/controller/settings/SettingsWriter.h"
#include "ModInstallerData/editors/savegames/ProfileFolder.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"

#include <thread>

namespace
{
class SettingsFileTest : public testing::Test
{
protected:
    // Returns the path and replaces the file written before it, so a test can go through several
    // contents.
    QString Write(const QByteArray& content) const { return program.Write("SettingsKV5.xml", content); }

    // Starts from fresh defaults, while the tests that look at earlier values pass an object of
    // their own.
    Settings Read(const QString& path) const
    {
        Settings settings;
        SettingsFile::Read(path, settings);
        return settings;
    }

    TestProgramFolder program;
};

TEST_F(SettingsFileTest, WritesBackWhatItReadInTheFixedOrder)
{
    // The elements stand in another order than the one written. Of two entries with the same name
    // the first counts, for categories, files and options alike, and "Other" is read like its
    // neighbours. " +2 " becomes 2, "no" becomes false, and Windows paths turn to lower case while
    // Linux paths keep theirs.
    const QString path = Write(R"(<Settings>
        <Categories><Category Name="0" Collapsed="TRUE"/><Other Name="7" Collapsed="no"/>
                    <Category Name="0" Collapsed="false"/></Categories>
        <ZipPairs>
          <File FileName="Sky.k3" Include="True"><Options><Option ID="a"> +2 </Option><Option ID="a">5</Option></Options></File>
          <File FileName="Sky.k3" Include="false"/>
          <Other FileName="Hud.k3" Include="false"/>
        </ZipPairs>
        <BackgroundImage>4</BackgroundImage><SnowEE>0</SnowEE><UseBgVideo>false</UseBgVideo>
        <PackCredits>0</PackCredits><EnableDiscordPresence>FALSE</EnableDiscordPresence>
        <LastSelectedSaveSlot>Boss</LastSelectedSaveSlot><ProfileLocationLinux>/Saves</ProfileLocationLinux>
        <ProfileLocation>C:\Saves</ProfileLocation><ScaleLinux>700</ScaleLinux><Scale>800</Scale><Language>EN</Language>
        <Debug>True</Debug><PatchLocationLinux>/Game</PatchLocationLinux><PatchLocation>C:\Game</PatchLocation>
      </Settings>)");

    SettingsFile::Write(path, Read(path));

    // The line ends are made alike first, so the comparison holds for either kind. The three bytes
    // in front are the UTF-8 byte order mark.
    EXPECT_EQ(program.Read("SettingsKV5.xml").replace("\r\n", "\n"),
              QByteArray("\xEF\xBB\xBF"
                         R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?>
<Settings>
  <PatchLocation>c:\game</PatchLocation>
  <PatchLocationLinux>/Game</PatchLocationLinux>
  <Debug>true</Debug>
  <Language>en</Language>
  <Scale>800</Scale>
  <ScaleLinux>700</ScaleLinux>
  <ProfileLocation>c:\saves</ProfileLocation>
  <ProfileLocationLinux>/Saves</ProfileLocationLinux>
  <LastSelectedSaveSlot>boss</LastSelectedSaveSlot>
  <EnableDiscordPresence>false</EnableDiscordPresence>
  <PackCredits>false</PackCredits>
  <UseBgVideo>false</UseBgVideo>
  <SnowEE>0</SnowEE>
  <BackgroundImage>4</BackgroundImage>
  <ZipPairs>
    <File FileName="Sky.k3" Include="true">
      <Options>
        <Option ID="a">2</Option>
      </Options>
    </File>
    <File FileName="Hud.k3" Include="false">
      <Options></Options>
    </File>
  </ZipPairs>
  <Categories>
    <Category Name="0" Collapsed="true"></Category>
    <Category Name="7" Collapsed="false"></Category>
  </Categories>
</Settings>)"));
}

TEST_F(SettingsFileTest, MissingValuesTakeTheirDefaults)
{
    // The empty ZipPairs is needed: a file without that element is taken for damaged.
    const Settings settings = Read(Write("<Settings><ZipPairs/></Settings>"));

    EXPECT_TRUE(settings.EnableDiscordPresence && settings.PackCredits && settings.UseBgVideo);
    EXPECT_FALSE(settings.DebugMode);
    EXPECT_EQ(settings.SnowEE, 1);
    EXPECT_EQ(settings.BackgroundImage, 0);
}

TEST_F(SettingsFileTest, AFaultKeepsWhatWasReadBeforeItAndTheEarlierValuesAfterIt)
{
    const QByteArray start = "<Settings><Language>de</Language>";
    const QByteArray emptyOption = R"(<File FileName="a" Include="true"><Options><Option ID="0"/></Options></File>)";
    const struct
    {
        QByteArray Content;
        QString Language;
        // Language is read before Scale and SnowEE after it. A cut-off document or a wrong root
        // changes nothing. A bad Scale leaves "de" and the old 7. If only ZipPairs is missing or
        // faulty, the plain values are through already, and SnowEE has taken its default of 1.
        int SnowEE;
    } cases[] = {{start, "old", 7},
                 {"<Other><ZipPairs/></Other>", "old", 7},
                 {start + "<Scale>big</Scale><ZipPairs/></Settings>", "de", 7},
                 {start + "</Settings>", "de", 1},
                 {start + "<ZipPairs>" + emptyOption + "</ZipPairs></Settings>", "de", 1}};

    for (const auto& [content, language, snow] : cases)
    {
        SCOPED_TRACE(content.toStdString());
        Settings settings;
        settings.Language = "old";
        settings.SnowEE = 7;
        EXPECT_THROW(SettingsFile::Read(Write(content), settings), FormatError);
        EXPECT_EQ(settings.Language, language);
        EXPECT_EQ(settings.SnowEE, snow);
    }
}

TEST_F(SettingsFileTest, AFileBeyondTheLimitIsTakenForDamagedByEveryReaderBeforeItIsRead)
{
    // Makes a valid file of exactly that many bytes by padding the profile location, so the size
    // is the only thing that can be wrong with it.
    const auto ofSize = [](qint64 size) {
        const QByteArray head = "<Settings><Language>de</Language><ProfileLocation>";
        const QByteArray tail = "</ProfileLocation><ZipPairs/></Settings>";
        return head + QByteArray(size - head.size() - tail.size(), 'a') + tail;
    };
    const QString path = Write(ofSize(SettingsFile::LargestFile));
    EXPECT_EQ(Read(path).Language, "de");

    Write(ofSize(SettingsFile::LargestFile + 1));
    // Starts once the big file is written, so the memory used to build it is not counted. A reader
    // that loaded the 16 MiB before refusing them would go over the limit of 4 below.
    const PeakMemory memory;
    Settings settings;
    settings.Language = "old";
    EXPECT_THAT([&] { SettingsFile::Read(path, settings); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("SettingsKV5.xml is larger than 16 MiB")));
    EXPECT_EQ(settings.Language, "old");
    // This reader reports the damage as no language instead of throwing.
    EXPECT_EQ(SettingsFile::LanguageOf(path), std::nullopt);
    EXPECT_THROW(ReadProfileFolder(path), FormatError);
    EXPECT_THROW(WriteSavesSettings(path, "c:\\saves", "boss"), FormatError);
    EXPECT_LT(memory.MiBAboveStart(), 4);
    // The attempt to store the save folder has left the damaged file as it was.
    EXPECT_EQ(Platform::FileSize(path), SettingsFile::LargestFile + 1);
    EXPECT_THAT(program.Log(), HasText("SettingsKV5.xml is larger than 16 MiB"));
}

TEST_F(SettingsFileTest, TheWriterEndsWithTheLatestStateHoweverManyThreadsFlush)
{
    const QString path = program.Path("SettingsKV5.xml");
    SettingsWriter writer;
    // Declared after the writer and the fixture's folder, so the threads are joined before either
    // goes, even if the test ends early.
    std::vector<std::jthread> threads;
    Settings settings;
    for (settings.Scale = 1; settings.Scale <= 40; ++settings.Scale)
    {
        writer.Queue(path, settings);
        // The number is copied for the thread, because the loop goes on changing settings.Scale
        // while it runs.
        threads.emplace_back([&, queued = settings.Scale] {
            EXPECT_FALSE(writer.Flush());
            // A later state may have been saved meanwhile, so the file holds at least the number
            // queued before this flush. Read throws on a damaged file, so none of the threads may
            // ever meet a half-written one.
            EXPECT_GE(Read(path).Scale, queued);
        });
    }
    // Clearing the vector joins every thread, after which no flush is still under way.
    threads.clear();

    EXPECT_EQ(Read(path).Scale, 40);
}

TEST_F(SettingsFileTest, TheWriterReportsAFailureToEveryWaiterUntilASaveSucceeds)
{
    SettingsWriter writer;
    // The folder "gone" does not exist, so the save has to fail.
    writer.Queue(program.Path("gone/SettingsKV5.xml"), {});
    EXPECT_TRUE(writer.Flush());
    // The failure is kept for the next caller too, although nothing new was queued, and only the
    // successful save below clears it.
    EXPECT_TRUE(writer.Flush());

    writer.Queue(program.Path("SettingsKV5.xml"), {});
    EXPECT_FALSE(writer.Flush());
}
} // namespace
