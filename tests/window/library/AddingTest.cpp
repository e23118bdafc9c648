/*
 * Tests how packages, modpacks and presets get into the library: by dropping, on the command line,
 * by changes in the package folder and by unpacking from a modpack. Each test prepares files,
 * starts the window, answers the dialogs in the order in which they must come, and then compares
 * the list with the files on disk. In the expected lists a "+" marks an entry that is turned on.
 * Dropping runs for each edition that has a window, Adding for one edition only.
 */
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/support/SavesArchives.h"
#include "tests/window/library/LibraryTest.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

using Languages::GetString;
using SampleGames::ModpackBytes;

namespace
{
using Dropping = LibraryTest;
using Adding = LibraryTest;

TEST_P(Dropping, APackageAModpackAndAPresetAreTakenInTheirOrder)
{
    // In the folder from the start, so that the preset below has a package to turn on.
    Add("boats.k3", Plain("Boats"));
    const Edition& edition = Edition::Of(GetParam());
    const QString modpack = "Set_" + edition.Code + "_1.bin";
    // The dialogs further down must follow this order: package, preset, modpack.
    const QStringList files = {
        Sky().Save(Downloads.Path("Sky.k3")),
        Downloads.Write("mine.k3p",
                        "<ModInstallerPreset><GameType>" + QByteArray::number(int(edition.Game)) +
                            "</GameType><Packages><Package FileName='boats.k3'/></Packages></ModInstallerPreset>"),
        Downloads.Write(modpack, ModpackBytes(edition.Game, "Essentials", {{"hud.k3", Plain("Hud").ToBytes()}}))};
    Start();

    ASSERT_TRUE(Drag({files[1]}));
    EXPECT_EQ(TextOf("packageInstallText"), GetString(Text::DropPresetHint));
    EXPECT_TRUE(IsVisible("packageInstallText") && IsVisible("headerPictureViewerBg"));
    Screenshot("drop-hint");
    // Leaving without a drop must take the hint away again.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(Window.get(), &leave);
    EXPECT_FALSE(IsVisible("packageInstallText") || IsVisible("headerPictureViewerBg"));

    Drop(files);
    EXPECT_FALSE(IsVisible("packageInstallText"));
    EXPECT_EQ(Confirm(Text::AddPackageTitle), GetString(Text::AddPackageQuestion, {{"package", "Night Sky"}}));
    EXPECT_EQ(Confirm(Text::AddPackageTitle), GetString(Text::PackageAdded, {{"package", "Night Sky"}}));
    Confirm(Text::PresetTitle);
    EXPECT_EQ(Confirm(Text::AddPackageTitle), GetString(Text::AddModpackQuestion, {{"modpack", "Essentials"}}));
    EXPECT_EQ(Confirm(Text::AddPackageTitle), GetString(Text::ModpackAdded, {{"modpack", "Essentials"}}));

    // Only Boats is named by the preset, so the two newcomers stay off. Hud is listed but has no
    // file of its own below, as it lives in the modpack.
    AwaitList("+Boats, Hud, Night Sky");
    EXPECT_EQ(PackageFiles(), (QStringList{modpack, "Sky.k3", "boats.k3"}));
    // The package and the modpack have moved out of the download folder; the preset was only read
    // and stays.
    EXPECT_EQ(Platform::ListFiles(Platform::NativePath(Downloads.Path())), QStringList{"mine.k3p"});
}

TEST_P(Adding, NothingIsDroppedOnAPanelOrADialog)
{
    const QString file = Sky().Save(Downloads.Path("Sky.k3"));
    Start();
    // Only the remote file is in this drag, and that is no reason to take it.
    EXPECT_FALSE(Drag({}));

    Click("button_scripts");
    EXPECT_FALSE(Drag({file}));
    Click("button_scrclose");
    // The same file is taken once the panel is closed, so the refusal above was due to the panel.
    // The dialog that the drop brings up then blocks the next drag.
    Drop({file});
    AwaitDialog(Text::AddPackageTitle);
    EXPECT_FALSE(Drag({file}));
    EXPECT_FALSE(IsVisible("packageInstallText"));
}

TEST_P(Adding, TheOldPackageGoesOnlyForANewOneInPlace)
{
    // The name differs from that of the new file only in its capital, and the two must still count
    // as the same package file.
    Add("sky.k3", Plain("Old"));
    const auto before = FolderContents(Game.PackagePath());
    // On another file system than the package folder.
    const QTemporaryDir elsewhere("/dev/shm/korvath-XXXXXX");
    const QString file = Sky().Save(elsewhere.filePath("Sky.k3"));
    Start();

    // The package's own file is dropped on the window, which must not replace it with itself.
    Drop({Game.PackagePath("sky.k3")});
    EXPECT_EQ(Confirm(Text::AddPackageTitle), GetString(Text::AlreadyInPackageFolder, {{"file", "sky.k3"}}));

    Drop({file});
    Confirm(Text::AddPackageTitle);
    // The first answer agrees to adding, this one refuses to replace the old package.
    Decline(Text::AddPackageTitle);
    AwaitIdle();

    Drop({file});
    Confirm(Text::AddPackageTitle);
    // The file vanishes between the two questions, so the replacement fails only after the user
    // has agreed to it. The old package must survive that untouched.
    ASSERT_TRUE(QFile::remove(file));
    Confirm(Text::AddPackageTitle);
    EXPECT_EQ(Confirm(Text::AddPackageTitle), GetString(Text::NotAPackage, {{"file", "Sky.k3"}}));
    EXPECT_EQ(FolderContents(Game.PackagePath()), before);

    Drop({Sky().Save(file)});
    // The question to add, the question to replace and the message of success.
    for (int dialog = 0; dialog < 3; ++dialog)
        Confirm(Text::AddPackageTitle);
    AwaitList("Night Sky");
    // A rename can't cross file systems, so the source has to be removed after copying.
    EXPECT_FALSE(QFile::exists(file));
}

TEST_P(Adding, FilesOnTheCommandLineAreFoundAndKeepTheirSpelling)
{
    // The command line holds its paths in lower case, so that a preset's ending may be in capitals.
    const QString preset =
        Downloads.Write("My Mods/NIGHT.K3P", "<ModInstallerPreset><GameType>6</GameType><Packages>"
                                             "<Package FileName='Night Sky.k3'/></Packages></ModInstallerPreset>");
    // The preset is given first but names the package given after it. The package's dialogs must
    // come first all the same, or the preset would not find Night Sky to turn on.
    Start({preset, Sky().Save(Downloads.Path("My Mods/Night Sky.k3"))});
    Confirm(Text::AddPackageTitle);
    Confirm(Text::AddPackageTitle);
    Confirm(Text::PresetTitle);

    AwaitList("+Night Sky");
    EXPECT_EQ(PackageFiles(), QStringList{"Night Sky.k3"});

    // Also in the mode of the savegames alone, which loads no list.
    Start({"--saves", Plain("Boats").Save(Downloads.Path("My Mods/Boats.k3"))});
    EXPECT_EQ(Confirm(Text::AddPackageTitle), GetString(Text::AddPackageQuestion, {{"package", "Boats"}}));
    EXPECT_EQ(Confirm(Text::AddPackageTitle), GetString(Text::PackageAdded, {{"package", "Boats"}}));
    // With no list to look at in this mode, the folder itself has to show that the package
    // arrived.
    EXPECT_EQ(PackageFiles(), (QStringList{"Boats.k3", "Night Sky.k3"}));
}

TEST_P(Adding, APathOnTheCommandLineNamesTheFileThatItSpellsBackslashAndAll)
{
    // Where each path would lead if its "\" were a separator.
    Add("other.k3", Plain("Other"));
    const QByteArray decoy = Plain("Decoy").ToBytes();
    Downloads.Write("Escape.k3", decoy);
    const auto preset = [](const QString& fileName) {
        return "<ModInstallerPreset><GameType>6</GameType><Packages><Package FileName='" + fileName.toUtf8() +
               "'/></Packages></ModInstallerPreset>";
    };
    // Read in place of the real preset, this one would turn on Other instead of Escape, which the
    // expected list would reveal.
    Downloads.Write("Mine.k3p", preset("other.k3"));
    Downloads.Write("In/..\\Mine.k3p", preset("..\\Escape.k3"));

    const struct
    {
        const char* Way;
        QString WorkingFolder;
        QString Folder;
    } ways[] = {{"whole, through a folder in capitals", {}, Downloads.Path("In/")},
                {"from the working folder", Downloads.Path("In"), {}}};
    const QString workingFolder = QDir::currentPath();
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.Way);
        // Clears away the package that the turn before added; otherwise the second turn would be
        // asked about replacing it.
        Platform::RemoveFile(Platform::NativePath(Game.PackagePath("..\\Escape.k3")));
        // Adding moves the file out of the download folder, so each turn needs a new one.
        Downloads.Write("In/..\\Escape.k3", Plain("Escape").ToBytes());
        if (!way.WorkingFolder.isEmpty())
        {
            ASSERT_TRUE(QDir::setCurrent(way.WorkingFolder));
        }

        Start({way.Folder + "..\\Escape.k3", way.Folder + "..\\Mine.k3p"});
        EXPECT_EQ(Confirm(Text::AddPackageTitle), GetString(Text::AddPackageQuestion, {{"package", "Escape"}}));
        EXPECT_EQ(Confirm(Text::AddPackageTitle), GetString(Text::PackageAdded, {{"package", "Escape"}}));
        Confirm(Text::PresetTitle);
        AwaitList("+Escape, Other");
        // The working folder belongs to the whole process, so it is put back before the next turn
        // and the next test.
        QDir::setCurrent(workingFolder);
        EXPECT_EQ(PackageFiles(), (QStringList{"..\\Escape.k3", "other.k3"}));
    }
    // The file that a separator would have led to is neither moved nor changed.
    EXPECT_EQ(Downloads.ReadExactly("Escape.k3"), decoy);
}

TEST_P(Adding, WhenThePackageFolderIsALinkTheListFollowsWhatItsNameLeadsTo)
{
    // On a larger disk, say.
    const TestFolder disk;
    disk.Write("First/Old.k3", Plain("Old").ToBytes());
    disk.Write("Second/New.k3", Plain("New").ToBytes());
    // Without the separator at its end, the path names the link itself and not what lies behind
    // it.
    const QString packages = Game.PackagePath().chopped(1);
    // A link can't be made under a name that is taken, so the real folder goes first.
    Platform::RemoveFolderTree(packages);
    ASSERT_TRUE(QFile::link(disk.Path("First"), packages));
    Start();
    AwaitList("Old");

    const struct
    {
        const char* Way;
        std::function<void()> Replace;
        QString Listed;
    } ways[] = {{"the link leads elsewhere",
                 [&] {
                     // As "ln -sfn" does it: a new link takes the old one's name.
                     ASSERT_TRUE(QFile::link(disk.Path("Second"), packages + ".new"));
                     // The rename replaces the old link in one step, so there is no moment at
                     // which the name leads nowhere.
                     ASSERT_EQ(std::rename(QFile::encodeName(packages + ".new"), QFile::encodeName(packages)), 0);
                 },
                 "New"},
                {"a real folder takes the link's place",
                 [&] {
                     // Removes the link only; the folder on the other disk keeps its files. The
                     // write below then creates a real folder under the name.
                     ASSERT_TRUE(QFile::remove(packages));
                     Game.Program.Write(Edition::Of(GetParam()).PackagesFolder() + "/Real.k3", Plain("Real").ToBytes());
                 },
                 "Real"}};
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.Way);
        way.Replace();
        AwaitList(way.Listed);
        // What comes into the folder that the name leads to now is heard of.
        Game.Program.Write(Edition::Of(GetParam()).PackagesFolder() + "/Heard.k3", Plain("Heard").ToBytes());
        AwaitList("Heard, " + way.Listed);
        // Takes the list back to a single entry, from which the next turn starts.
        Platform::RemoveFile(Game.PackagePath("Heard.k3"));
        AwaitList(way.Listed);
    }
}

TEST_P(Adding, AFileCopiedIntoTheFolderAppearsByItselfOnce)
{
    Add("boats.k3", Plain("Boats"));
    Start();
    // Turned on before the copy, so that the list after the reload also shows whether the choice
    // was kept.
    Toggle("Boats");

    const QByteArray bytes = Sky().ToBytes();
    // The copy grows by 100 bytes at a time, 250 bytes arriving as 100, 100 and 50, with a turn of
    // the event loop after each piece. The window thus gets the chance to notice a file that is
    // still incomplete.
    for (qsizetype start = 0; start < bytes.size(); start += 100)
    {
        Platform::AppendToFile(Game.PackagePath("sky.k3"), bytes.mid(start, 100));
        QCoreApplication::processEvents();
    }
    AwaitList("+Boats, Night Sky");

    // The watcher is armed again, and any further reload for the copy would have come before this one.
    Platform::RemoveFile(Game.PackagePath("boats.k3"));
    AwaitList("Night Sky");
    // One reload for the whole copy, however many pieces it came in, and one for the removal.
    EXPECT_EQ(Game.Program.Log().count("Refreshing packages..."), 2);
}

TEST_P(Adding, AltClickTakesAPackageOutOfItsModpack)
{
    const auto member = [](const QString& name) { return std::move(Plain(name).Set("ParentDir", "Set_KV5_1.bin")); };
    // Three kinds of member: an archive that can be unpacked, a .k5 file, and a bare document that
    // is altered after the modpack has been put together. The two words are equally long, so the
    // sizes in the modpack stay right and only the content is spoilt.
    PutIntoFolder(
        "Set_KV5_1.bin",
        ModpackBytes(GameType::KV5, {},
                     {{"a.k3", member("Zip").Child("x", PackageBuilder().Set("ParentDir", "Set_KV5_1.bin")).ToBytes()},
                      {"b.k5", member("Seven").BytesFor(".k5")},
                      {"c.k2", PackageBuilder("Bare").Set("Author", "intact").Replace("a", "").Document()}})
            .replace("intact", "rotten"));
    Start();

    AltClick("Bare");
    // The first answer agrees to the unpacking, the second closes the message about its result.
    AnswerUnpacking();
    EXPECT_THAT(AnswerUnpacking(), HasText("can't be unpacked"));
    AwaitIdle();
    // A failed unpacking must leave no partial file behind.
    EXPECT_EQ(PackageFiles(), QStringList{"Set_KV5_1.bin"});

    AltClick("Zip");
    EXPECT_EQ(AnswerUnpacking(), "Do you want to unpack selected package \"Zip\"?\n"
                                 "The package will be placed in \"ModifiedFilesKV5\" as \"a.k3\".");
    // The captions are the same before and after the reload, so the list alone would pass at once
    // with its old entries. The entry's own data tells when the loose file has taken the member's
    // place.
    Await("the loose package",
          [&] { return Controller().PackageAt(0) && !Controller().PackageAt(0)->LoadData.InModpack; });
    AwaitList("Zip, Seven, Bare");
    EXPECT_TRUE(UnzipAccepts(Game.PackagePath("a.k3")));
    AltClick("Zip");
    AnswerUnpacking();
    EXPECT_THAT(AnswerUnpacking(), HasText("is not part of a modpack"));
    AwaitIdle();

    AltClick("Seven");
    AnswerUnpacking();
    // The program leaves the rest to the user here, but the member has been taken out of the
    // modpack as b.k5, as the next line expects.
    EXPECT_THAT(AnswerUnpacking(), HasText("Please do it manually"));
    EXPECT_EQ(PackageFiles(), (QStringList{"Set_KV5_1.bin", "a.k3", "b.k5"}));
}

FOR_EVERY_EDITION(Dropping);
FOR_EDITIONS(Adding, GameType::KV5);
} // namespace
