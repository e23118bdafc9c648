/*
 * Feeds the window names that come from outside: in modpacks, the backup list, file names, presets
 * and the packages' own documents. Each test first writes its files into the game's folders or the
 * downloads, then starts the window, answers its dialogs and compares the list, the game files or
 * a folder's contents with what they should be. Wherever a name could lead elsewhere, the test
 * puts a recognisable file at that place, so a wrong turn shows up as changed contents or as a
 * package called Decoy.
 */
#include "tests/support/HostileNames.h"

#include "ModInstallerDataCore/formats/ShownText.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/window/library/LibraryTest.h"

namespace
{
class NamesFromOutside : public LibraryTest
{
protected:
    // The form in which a name beyond the limit is shown. It adds the dots whatever the length, so
    // it fits only texts longer than `LongestName`.
    static QString Cut(const QString& text) { return text.left(ShownText::LongestName) + "..."; }
};

TEST_P(NamesFromOutside, NoneInAModpackOrTheBackupListLeadsOutOfItsFolder)
{
    const QString victimFile = Game.Games.Write("victim.k3", "untouched");
    // Chopping "/keep", which is five characters, leaves the path of the folder itself. The file
    // inside makes a deletion of that folder visible in the comparison at the end.
    const QString victimFolder = Game.Games.Write("20200101_000000/keep", "untouched").chopped(5);

    QStringList modpacks;
    for (const QString& name : HostileNames(Game.PackagePath(), victimFile, Game.Games.Path()))
    {
        // One modpack for each name, so that every name has to be refused by itself and not thanks
        // to another in the same file.
        const QByteArray modpack = SampleGames::ModpackBytes(GetParam(), {}, {{name, Plain("Planted").ToBytes()}});
        PutIntoFolder(modpacks.emplace_back(QString("%1_KV5_.bin").arg(modpacks.size())), modpack);
    }
    // Each is among the oldest entries, whose folders a start deletes.
    QString list;
    for (const QString& name :
         HostileNames(Game.Program.Path("Backups"), victimFolder, Game.Games.Path()) + QStringList{"..", ".", ""})
        list += "<Backup Name='" + name + "'/>";
    list += QString("<Backup Name='20230101_000000'/>").repeated(20);
    Game.Program.Write("Backups/backups.xml", "<Backups>" + list.toUtf8() + "</Backups>");
    Game.Program.Write("ModInstallerSavesKV2.bin", "savegames");
    // Taken after the last file is written and before the program runs, so any difference is the
    // program's doing.
    const auto before = FolderContents(Game.Games.Path());

    Start();
    // A single dialog has to name all the modpacks, joined in the order in which they were
    // written.
    EXPECT_THAT(Confirm(Text::ErrorTitle), HasText(modpacks.join(", ")));
    AwaitList("");
    for (const QString& name : modpacks)
    {
        // The same bytes come in a second way, as a dropped file. The new name, such as
        // "new0_KV5_.bin", tells this message from the one at the start.
        Drop({Downloads.Write("new" + name, Platform::ReadFile(Game.PackagePath(name)))});
        EXPECT_EQ(Confirm(Text::AddPackageTitle), Languages::GetString(Text::NotAPackage, {{"file", "new" + name}}));
    }

    EXPECT_EQ(FolderContents(Game.Games.Path()), before);
    // The entries that lead outside must not keep this start from making its own backup.
    EXPECT_EQ(Game.Program.Read("Backups/" + Controller().StartStamp + "/ModInstallerSavesKV2.bin"), "savegames");
}

TEST_P(NamesFromOutside, WithBackslashesNameTheirOwnFileSoThatNothingFromOutsideIsListedOrInstalled)
{
    // Where each name would lead if its "\" were a separator.
    Game.Program.Write("Decoy.k3", Plain("Decoy").ToBytes());
    Game.Program.Write("ModifiedFilesKV5/sub/Inner.k3", Plain("Decoy").ToBytes());
    // Here "\" is an ordinary character of a file name, so this is a file directly in
    // ModifiedFilesKV5 and not one beside that folder.
    Game.Program.Write("ModifiedFilesKV5/..\\Decoy.k3", Plain("Upwards").ToBytes());
    Game.Program.Write("ModifiedFilesKV5/..\\..\\x.k3", Plain("Further").ToBytes());
    Game.Program.Write("ModifiedFilesKV5/sub\\Inner.k3", Plain("Below").ToBytes());
    Downloads.Write("Dropped.k3", Plain("Decoy").ToBytes());
    const QByteArray droppedBytes = Plain("Dropped").ToBytes();
    const QString dropped = Downloads.Write("in/..\\Dropped.k3", droppedBytes);
    Downloads.Write("Mine.k3p", "no preset");
    const QString preset = Downloads.Write("in/..\\Mine.k3p", "<ModInstallerPreset><GameType>6</GameType><Packages>"
                                                              "<Package FileName='..\\Decoy.k3'/></Packages>"
                                                              "</ModInstallerPreset>");
    Start();
    // The list follows the file names: "..\..\x.k3", "..\Decoy.k3", "sub\Inner.k3". Decoy must not
    // appear, neither from the folder above nor from the real folder "sub".
    AwaitList("Further, Upwards, Below");

    Drop({dropped});
    // Had the path been read with "\" as a separator, the question would name Decoy, the package
    // in Downloads/Dropped.k3.
    EXPECT_EQ(Confirm(Text::AddPackageTitle), Languages::GetString(Text::AddPackageQuestion, {{"package", "Dropped"}}));
    EXPECT_EQ(Confirm(Text::AddPackageTitle), Languages::GetString(Text::PackageAdded, {{"package", "Dropped"}}));
    AwaitList("Further, Upwards, Dropped, Below");
    Screenshot("backslash-names");
    // The copy keeps the whole name, backslash included, within the package folder.
    EXPECT_EQ(Game.Program.ReadExactly("ModifiedFilesKV5/..\\Dropped.k3"), droppedBytes);

    Drop({preset});
    EXPECT_EQ(Confirm(Text::PresetTitle), Languages::GetString(Text::ImportPresetQuestion));
    // The preset's "..\Decoy.k3" stands for the entry of exactly that file name, Upwards. That a
    // question came at all shows that the file with the backslash was read, as Mine.k3p holds no
    // preset.
    AwaitList("Further, +Upwards, Dropped, Below");
    for (const char* caption : {"Below", "Dropped", "Further"})
        Toggle(caption);
    Install();

    for (const char* name : {"Below", "Dropped", "Further", "Upwards"})
        EXPECT_EQ(Game.ReadGameFile("mods\\" + QString(name).toLower() + ".txt"), name);
    // The four installed packages each left a file with their name in it, so a decoy that was
    // installed would have left "Decoy" here.
    EXPECT_EQ(Game.ReadGameFile("mods\\decoy.txt"), "");
}

TEST_P(NamesFromOutside, OfSomeMegabytesAreShownCutAndTheWindowGoesOnDrawing)
{
    const QString name(1'000'000, u'N');
    const QString optionName(1'000'000, u'o');
    // All of it within the size that a package's info documents may have.
    const QString valueName(10'000'000, u'v');
    PackageBuilder package(name);
    package.Set("Author", QString(1'000'000, u'a'))
        .Set("OwnCategory", QString(1'000'000, u'c'))
        .Option("0", optionName, {{valueName, {"dim"}}, {"Bright", {"bright"}}})
        .File("mods\\long.txt", "**ModInstallerOption**");
    Add("long.k3", package);
    // A name that takes more is not even read.
    Add("huge.k3", PackageBuilder("Huge").Option("0", "Huge", {{QString(50'000'000, u'v'), {"dim"}}}));
    Start();
    // Only the package beyond the limit is reported; long.k3, with its value name of ten million
    // characters, has to load.
    EXPECT_THAT(Confirm(Text::ErrorTitle), HasText("huge.k3"));

    EXPECT_EQ(Captions("ic"), QStringList({Cut(QString(1'000'000, u'c')), Cut(name)}));
    Inspect(Cut(name));
    // Reads a label of the first option row. It gives an empty text while the list or the label
    // does not exist yet, so that it can be polled.
    const auto shown = [&](const QString& part) {
        QQuickItem* list = Window->rootObject()->findChild<QQuickItem*>("internalOptionsList");
        QQuickItem* label = list ? ItemsIn(list, part + '0').value(0) : nullptr;
        return label ? Ui::Text(label) : QString();
    };
    Await("the options", [&] { return !shown("packageOptionSelected").isEmpty(); });
    EXPECT_EQ(shown("packageOptionName"), Cut(optionName));
    EXPECT_EQ(shown("packageOptionSelected"), Cut(valueName));
    // The texts being right is not enough: a further frame has to be drawn while they are on show.
    AwaitNextFrame();
    Screenshot("long-names");

    // What the package does is its own, whatever its names.
    Toggle(Cut(name));
    Install();
    // The placeholder in the file became the first value's "dim", so the cut concerns only what is
    // shown.
    EXPECT_EQ(Game.ReadGameFile("mods\\long.txt"), "dim");
}

TEST_P(NamesFromOutside, ThatAPresetMissesAreListedShortAndTheWindowGoesOnDrawing)
{
    Add("hud.k3", Plain("Hud"));
    Start();
    // This name alone is longer than the part of the list that is shown, so the cut falls inside
    // it.
    QStringList missing{QString(1'000'000, u'm') + ".k3"};
    for (int i = 0; i < 100'000; ++i)
        missing << QString("missing %1.k3").arg(i);
    QByteArray packages;
    // 100,002 packages with one attribute each make 200,004 elements and attributes, which stays
    // below the 250,000 allowed to a document. The one package that exists comes last, after all
    // the missing ones.
    for (const QString& fileName : missing + QStringList{"hud.k3"})
        packages += "<Package FileName='" + fileName.toUtf8() + "'/>";
    Drop({Downloads.Write("many.k3p", "<ModInstallerPreset><GameType>6</GameType><Packages>" + packages +
                                          "</Packages></ModInstallerPreset>")});
    Confirm(Text::PresetTitle);

    // The message holds the first 200 characters of the joined list, here all "m", and three dots.
    EXPECT_EQ(Confirm(Text::PresetTitle),
              Languages::GetString(Text::PresetPackagesMissing, {{"list", missing.join(", ").left(200) + "..."}}));
    AwaitNextFrame();
    EXPECT_EQ(Listed(), "+Hud");
}

FOR_EDITIONS(NamesFromOutside, GameType::KV5);
} // namespace
