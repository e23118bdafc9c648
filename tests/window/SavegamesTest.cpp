/*
 * Runs the savegame manager in the window against a profile folder and an archive on disk, and
 * compares the list, the description pane, the settings file and the folders after an action. The
 * fixture creates the savegames and works out the paths before the window starts. A test opens the
 * manager either from the menu, where closing it leads back to the main controls, or with --saves,
 * where closing it closes the window. Further tests prepare the archive themselves, with an older
 * index, without one or with very large entries, to see what is told, what is written and whether
 * the window goes on drawing.
 */
#include "ModInstallerData/editors/savegames/SavegameArchive.h"
#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/formats/ZipWriter.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "UILibrary/Controls.h"
#include "UILibrary/html/HtmlPanel.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/HandMadeZips.h"
#include "tests/support/HostileNames.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/SavesArchives.h"
#include "tests/window/harness/EditionTest.h"
#include "tests/window/harness/FrameGaps.h"
#include "tests/window/harness/FramesSeen.h"
#include "tests/window/harness/LiveTime.h"

#include <QDir>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <optional>
#include <vector>

using testing::ElementsAre;

namespace
{
template <typename Base>
class WithSavegames : public Base
{
protected:
    void OpenPanel()
    {
        this->ClickInMenu("SavesButton");
        AwaitPanel();
    }

    void AwaitPanel() const
    {
        // A dialog still lies over the panel while the saves load, and clicks would not reach the
        // list, so the panel counts as open only without one.
        this->Await("the savegame panel", [this] { return this->Window->savesOpen && !this->Window->dialog.IsOpen(); });
    }

    // The order of the names counts too, and a dialog that is still fading out makes the list
    // count as not ready.
    void AwaitList(const QStringList& names) const
    {
        this->Await("the list " + names.join(", "),
                    [&] { return this->Captions("savesList") == names && !this->Window->dialog.IsOpen(); });
    }

    // The title is awaited first, so the typed name goes to the right dialog. An empty name is
    // accepted: the manager then makes up one of its own, such as "Quick Savegame 0".
    void Enter(Text title, const QString& name)
    {
        this->AwaitDialog(title);
        this->Type(name);
        this->Click("button_ok");
    }

    // Window depends on Base here, so findChild needs the word "template" to be read as a template
    // call.
    QString Description() const { return this->Window->rootObject()->template findChild<HtmlPanel*>()->Text(); }
    // Loads the file again at each call, so it tells what the program has saved by now and not
    // what it holds in memory.
    QString Setting(const char* key) const { return MIXDocument::Load(settings).Root.ElementValue(key); }

    // The order of these members matters: archive and settings are built from edition, which must
    // stay above them. AddSavegames runs here too, before a test's first Start, so the window
    // finds a profile.
    const Edition& edition = Edition::Of(this->Game.Location.Game);
    const QString profile = this->Game.AddSavegames();
    const QString archive = this->Game.Program.Path(edition.SavesArchiveName());
    const QString settings = this->Game.Program.Path(edition.SettingsName() + ".xml");
};

using Savegames = WithSavegames<EditionTest>;
using SavegamesInKV5 = WithSavegames<KV5Test>;

void Overwrite(const QString& path, const QByteArray& bytes, const QDateTime& time)
{
    // Unbuffered, so the bytes are written before the time is set. A buffered write would follow
    // at the close and move the modification time again.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    file.write(bytes);
    ASSERT_TRUE(file.setFileTime(time, QFile::FileModificationTime));
}

// ID='a' names the archive's entry with the file's content, so the caller has to store an entry
// "a", which several saves can share. The names go into the XML as they are. One arg call fills in
// all three values, so a "%1" within a name is not replaced in turn.
QByteArray SaveOfOneFile(const QString& name, int index, const QString& file = "1.save")
{
    return QString("<Save Name='%1' Index='%2'><Item Name='%3' Time='638474040000000000' ID='a'/></Save>")
        .arg(name, QString::number(index), file)
        .toUtf8();
}

/// The name that a snapshot's description begins with.
QString HeaderOf(const QString& description)
{
    static const QRegularExpression header(R"(class="header-text">([^<]*)<)");
    return header.match(description).captured(1);
}

// The root element around the saves, for archives that are put together entry by entry.
QByteArray Index(const QByteArray& saves)
{
    return "<ModInstallerSaves>" + saves + "</ModInstallerSaves>";
}
} // namespace

TEST_P(Savegames, ASnapshotIsStoredRenamedWrittenBackAndDeleted)
{
    const QString firstFile = Platform::ListFiles(Platform::NativePath(profile)).at(0);
    // The quarter of a second is there on purpose: the write-back has to restore the time more
    // finely than in whole seconds.
    const QDateTime played({2024, 3, 30}, {14, 0, 7, 250});
    // 3071 bytes are one short of 3 * 1024, so the pane's "2 kB" shows that the size is rounded
    // down.
    Overwrite(profile + firstFile, QByteArray(3071, 'p'), played);
    const auto stored = FolderContents(profile);
    Start();
    OpenPanel();
    EXPECT_FALSE(IsVisible("mainControls"));
    EXPECT_FALSE(Controller().Idle);

    Click("button_sadd");
    Enter(Text::AddSaveTitle, "Harbour");
    AwaitList({"Harbour"});
    EXPECT_TRUE(UnzipAccepts(archive));
    // New content and a later date in every file, so the write-back further down has both to
    // restore.
    for (const QString& file : stored.keys())
        Overwrite(profile + file, "later", played.addDays(1));
    Click("button_sadd");
    Enter(Text::AddSaveTitle, "");
    AwaitList({"Quick Savegame 0", "Harbour"});
    EXPECT_TRUE(UnzipAccepts(archive));

    Hover(Row("savesList", "Harbour"));
    EXPECT_THAT(Description(), testing::AllOf(HasText("Harbour"), HasText(firstFile), HasText(">2 kB<")));
    Click("button_sren");
    EXPECT_THAT(AwaitDialog(Text::RenameSaveTitle), HasText("Harbour"));
    // The angle brackets have to survive both the index, which is XML, and the list.
    Enter(Text::RenameSaveTitle, "Before <the> storm");
    AwaitList({"Quick Savegame 0", "Before <the> storm"});
    EXPECT_TRUE(UnzipAccepts(archive));

    Click(Row("savesList", "Before <the> storm"));
    // A declined question must leave the files as they are, so they are read before the same row
    // is clicked again and confirmed.
    Decline(Text::UseSaveTitle);
    EXPECT_EQ(Platform::ReadFile(profile + firstFile), "later");
    Click(Row("savesList", "Before <the> storm"));
    Confirm(Text::UseSaveTitle);
    Await("the last snapshot's name", [this] { return TextOf("lastSave") == "Before <the> storm"; });
    EXPECT_EQ(FolderContents(profile), stored);
    EXPECT_EQ(Platform::ModificationTime(profile + firstFile), played);
    EXPECT_EQ(Setting("LastSelectedSaveSlot"), "Before <the> storm");

    Hover(Row("savesList", "Quick Savegame 0"));
    Screenshot("savegames");
    Click("button_sdel");
    Confirm(Text::DeleteSaveTitle);
    AwaitList({"Before <the> storm"});
    EXPECT_TRUE(UnzipAccepts(archive));
    // One entry for each file of the remaining snapshot and one for the index: deleting a snapshot
    // also removes the contents that only it used.
    EXPECT_EQ(std::ssize(ZipReader(archive).Entries()), stored.size() + 1);

    Click("closeButton2");
    AwaitIdle();
    EXPECT_TRUE(IsVisible("mainControls"));
    EXPECT_FALSE(IsVisible("savesControls"));
}

TEST_P(Savegames, TheirOwnModeShowsNothingElseAndSavesNothingElse)
{
    // "Foreign" is an element that is not the manager's own and has to come through the saving
    // unchanged. PatchLocation is left out, and must still be empty afterwards.
    const QByteArray ownSettings = "<Settings><Language>en</Language><Foreign>kept</Foreign></Settings>";
    Game.Program.Write(edition.SettingsName() + ".xml", ownSettings);
    Start({"--saves"});
    AwaitPanel();
    EXPECT_FALSE(IsVisible("mainControls"));
    EXPECT_THAT(TextOf("langEntryHeader").toLower(), HasText("savegame"));
    EXPECT_TRUE(UnzipAccepts(archive));

    Click("closeButton2");
    Await("the window to close", [this] { return !Window->isVisible(); });
    // Compared as files and not as text, because the setting may spell the same folder
    // differently, with backslashes for instance.
    EXPECT_TRUE(Platform::IsSameFile(Setting("ProfileLocation"), profile));
    EXPECT_EQ(Setting("Foreign"), "kept");
    EXPECT_EQ(Setting("PatchLocation"), "");
}

TEST_P(Savegames, InTheirOwnModeTheFirstFrameAndEveryOtherShowsTheManagerAndNeverThePackages)
{
    struct Frame
    {
        bool Packages = false;
        bool Manager = false;
        /// The manager's own texts, in the language or as the layout has them.
        QStringList Texts;
    };
    const QStringList texts{"langEntryHeader", "langEntryLastSave", "button_sdel"};
    const auto look = [&] {
        // Without making the parts that the window makes only later: the frame shows what exists.
        const auto item = [this](const QString& name) { return Window->rootObject()->findChild<QQuickItem*>(name); };
        const auto shown = [&](const QString& name) { return item(name) && item(name)->isVisible(); };
        QStringList captions;
        for (const QString& name : texts)
            captions << Ui::Text(item(name));
        return Frame{shown("mainControls"), shown("savesControls"), captions};
    };
    Game.Program.Write(edition.SettingsName() + ".xml", "<Settings><Language>en</Language></Settings>");
    std::vector<Frame> first;
    std::optional<FramesSeen<Frame>> frames;
    // The first frame is recorded by hand, since FramesSeen needs a window to watch and can only
    // be made once there is one. Hence the optional, which must be filled before it is read below.
    Open({"--saves"}, [&] {
        first.push_back(look());
        frames.emplace(*Window, look);
    });
    AwaitPanel();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_TRUE(frames);
    std::vector<Frame> seen = first;
    seen.insert(seen.end(), frames->Seen().begin(), frames->Seen().end());
    // The started window is the measure: a frame whose texts differ from these, say in another
    // language, counts as wrong even if the manager is shown.
    QStringList started;
    for (const QString& name : texts)
        started << TextOf(name);
    // Gathers the numbers of the wrong frames instead of stopping at the first, so a failure tells
    // when in the start they occurred.
    std::vector<size_t> wrong;
    for (size_t frame = 0; frame < seen.size(); ++frame)
    {
        if (seen[frame].Packages || !seen[frame].Manager || seen[frame].Texts != started)
            wrong.push_back(frame);
    }
    EXPECT_THAT(wrong, testing::IsEmpty())
        << "of " << seen.size() << " frames; the first shows " << seen.front().Texts.join(", ").toStdString();
}

TEST_P(Savegames, WithTheScriptsModeTooTheWindowShowsOnlyWhatTheirOwnModeShows)
{
    // The names of the shown controls: everything that a mode shows, not only its panel.
    const auto shown = [this](QQuickItem* under = nullptr, bool all = false) {
        QStringList names;
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            // What lies under a hidden or fully transparent item is not seen either, so the walk
            // ends there. With "all" it goes on and names everything below.
            if (!all && (!item->isVisible() || item->opacity() == 0))
                return;
            if (!item->objectName().isEmpty())
                names << item->objectName();
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(under ? under : Window->rootObject());
        // Sorted, so two modes can be compared whatever order the items have in the tree.
        names.sort();
        return names;
    };
    const auto awaitStarted = [this] {
        Await("the start", [this] { return Window->HasStarted() && !Window->dialog.IsOpen(); });
    };

    Start({"--saves"});
    AwaitPanel();
    awaitStarted();
    const QStringList savesMode = shown();
    EXPECT_TRUE(savesMode.contains("savesList"));

    Start({"--scripts"});
    AwaitIdle();
    const QStringList scriptsMode = shown();
    EXPECT_TRUE(scriptsMode.contains("script_search_input"));
    EXPECT_FALSE(scriptsMode.contains("mainControlsMain"));
    // The panel is hidden in this mode, so its names are gathered with "all"; a walk over shown
    // items would return none and check nothing.
    for (const QString& name : shown(Item("savesControls"), true))
        EXPECT_FALSE(scriptsMode.contains(name)) << name.toStdString();

    Start({"--saves", "--scripts"});
    AwaitPanel();
    awaitStarted();
    // With both switches the savegame mode wins: exactly its controls are shown, and none are
    // added for the scripts.
    EXPECT_EQ(shown(), savesMode);
}

FOR_EVERY_EDITION(Savegames);

TEST_F(SavegamesInKV5, TheKeysMeanTheHoveredRowAndAClickItsOwn)
{
    WriteSavesArchive(archive, SaveOfOneFile("older", 1) + SaveOfOneFile("newer", 2), {{"a", "stored"}});
    Start();
    OpenPanel();

    Hover(Row("savesList", "newer"));
    // As after a reload under a resting pointer: the row was never entered.
    QMetaObject::invokeMethod(Item("savesList"), "rowClicked", Q_ARG(QString, "1"));
    Confirm(Text::UseSaveTitle);
    Await("the clicked snapshot", [this] { return TextOf("lastSave") == "older"; });

    for (const auto& [key, title] : {std::pair(Qt::Key_A, Text::AddSaveTitle),
                                     {Qt::Key_R, Text::RenameSaveTitle},
                                     {Qt::Key_Delete, Text::DeleteSaveTitle}})
    {
        Hover(Row("savesList", "older"));
        Press(key);
        // Renaming and deleting ask about the hovered snapshot and name it. Adding concerns none,
        // so its text must not contain the name.
        EXPECT_EQ(Decline(title).contains("older"), key != Qt::Key_A);
    }
    Press(Qt::Key_Escape);
    AwaitIdle();
    EXPECT_TRUE(IsVisible("mainControls"));
}

TEST_F(SavegamesInKV5, AfterEveryChangeThePaneShowsTheEntryUnderThePointerAnewOrNothingInTheSameFrame)
{
    WriteSavesArchive(archive, SaveOfOneFile("older", 1) + SaveOfOneFile("newer", 2), {{"a", "stored"}});
    Start();
    OpenPanel();
    const auto awaitPane = [this](const QString& name) {
        Await("the pane to show " + name,
              [&] { return name.isEmpty() ? Description().isEmpty() : Description().contains(name); });
    };
    // What one frame shows: the rows, the text of the row under the pointer, empty where there is
    // none, and the pane.
    struct Frame
    {
        QStringList Rows;
        QString UnderPointer;
        QString Pane;
    };
    // All three are read for the same frame, so a pane that lags behind the rows by a single frame
    // is caught. Waiting for the final state would miss it.
    FramesSeen<Frame> frames(*Window, [this] {
        const QQuickItem* row = Window->ItemUnderPointer(Item("savesList"), "listRow");
        return Frame{Captions("savesList"), row ? row->property("text").toString() : QString(), Description()};
    });
    // Every frame that shows the rows as they are now shows the snapshot of the row under the pointer, or nothing.
    const auto expectPaneWithRows = [&](const QStringList& rows) {
        int shown = 0;
        QStringList wrong;
        for (const Frame& frame : frames.Seen())
        {
            // Frames from before the change show other rows and may still have the old pane.
            if (frame.Rows != rows)
                continue;
            ++shown;
            if (frame.UnderPointer.isEmpty() ? !frame.Pane.isEmpty() : !frame.Pane.contains(frame.UnderPointer))
                wrong << QString("frame %1 under \"%2\" shows \"%3\"")
                             .arg(shown)
                             .arg(frame.UnderPointer, HeaderOf(frame.Pane));
        }
        // Without this, the check would pass when no frame with these rows was seen at all.
        EXPECT_GT(shown, 0);
        EXPECT_THAT(wrong, testing::IsEmpty()) << "of " << shown << " frames of " << rows.join(", ").toStdString();
        // The next step is judged by its own frames only.
        frames.Forget();
    };
    // The pointer ends on the dialog's OK, over whatever lies there once the dialog has gone.
    Hover(Row("savesList", "older"));
    awaitPane("older");
    Press(Qt::Key_R);
    Enter(Text::RenameSaveTitle, "renamed");
    AwaitList({"newer", "renamed"});
    // Only the old name is ruled out, since it depends on the layout what the pointer lies over
    // after the dialog.
    Await("the old name to go", [this] { return !Description().contains("older"); });
    expectPaneWithRows({"newer", "renamed"});

    // The keys leave the pointer where it rests, on the second row.
    Hover(Row("savesList", "renamed"));
    awaitPane("renamed");
    // The new snapshot comes first, and pushes "newer" under the pointer.
    Press(Qt::Key_A);
    AwaitDialog(Text::AddSaveTitle);
    Type("added");
    Press(Qt::Key_Return);
    AwaitList({"added", "newer", "renamed"});
    awaitPane("newer");
    expectPaneWithRows({"added", "newer", "renamed"});

    // The row under the pointer goes, and the next moves up into its place: the keys mean that one now.
    Press(Qt::Key_Delete);
    EXPECT_THAT(AwaitDialog(Text::DeleteSaveTitle), HasText("newer"));
    Press(Qt::Key_Space);
    AwaitList({"added", "renamed"});
    awaitPane("renamed");
    expectPaneWithRows({"added", "renamed"});
    Press(Qt::Key_Delete);
    EXPECT_THAT(AwaitDialog(Text::DeleteSaveTitle), HasText("renamed"));
    Press(Qt::Key_Space);
    AwaitList({"added"});
    // Only the first row is left, so nothing lies under the pointer on the second and the pane has
    // to be empty.
    awaitPane("");
    expectPaneWithRows({"added"});
}

TEST_F(SavegamesInKV5, AnOlderArchiveIsConvertedOnce)
{
    // The older form keeps two files per save in numbered attributes. The time of "B" is no
    // number, to see that such a save is still listed and its text shown as it is.
    WriteSavesArchive(archive,
                      "<Save name='A' file1='a1' file2='a2' changeTime1='638474040000000000' changeTime2='0'/>"
                      "<Save name='B' file1='b1' file2='b2' changeTime1='last Tuesday' changeTime2='0'/>",
                      {{"a1", "one"}, {"a2", "two"}, {"b1", ""}, {"b2", ""}});
    Start();
    OpenPanel();
    EXPECT_THAT(Captions("savesList"), ElementsAre("B", "A"));
    Hover(Row("savesList", "B"));
    EXPECT_THAT(Description(), HasText("last Tuesday"));
    EXPECT_TRUE(UnzipAccepts(archive));
    const QByteArray converted = Platform::ReadFile(archive);

    Start({"--saves"});
    AwaitPanel();
    // The order differs from that of the first load, so the rows are looked up by name.
    EXPECT_THAT(Captions("savesList"), ElementsAre("A", "B"));
    // Equal bytes show that the second start found the index converted and did not write the
    // archive again.
    EXPECT_EQ(Platform::ReadFile(archive), converted);
    Click(Row("savesList", "A"));
    Confirm(Text::UseSaveTitle);
    Await("the snapshot", [this] { return TextOf("lastSave") == "A"; });
    // The contents "one" and "two" come from the attributes file1 and file2, which have become
    // 1.save and 2.save.
    EXPECT_EQ(Platform::ReadFile(profile + "1.save") + Platform::ReadFile(profile + "2.save"), "onetwo");
}

TEST_F(SavegamesInKV5, NoNameInTheIndexLeadsOutOfTheProfileFolder)
{
    // This file lies in the games folder but outside the profile, and its content would show
    // whether a write got there.
    const QString victim = Game.Games.Write("victim", "untouched");
    const QStringList names = HostileNames(profile, victim, Game.Games.Path());
    QByteArray saves;
    // Each name gets a snapshot of its own, titled with its number, so each can be clicked by a
    // plain caption and one failure does not hide the next.
    for (int index = 0; index < names.size(); ++index)
        saves += SaveOfOneFile(QString::number(index), index, names[index]);
    WriteSavesArchive(archive, saves, {{"a", "planted"}});
    Start({"--saves"});
    AwaitPanel();

    // Taken over the whole games folder and not just the profile, so that a file written beside
    // the profile shows as well.
    const auto before = FolderContents(Game.Games.Path());
    for (const QString& caption : Captions("savesList"))
    {
        Click(Row("savesList", caption));
        Confirm(Text::UseSaveTitle);
        Await("the failure", [this] { return TextOf("dialog_desc") == Languages::GetString(Text::UseSaveFailed); });
        // The failure has the same title as the question, so this Confirm dismisses the message.
        Confirm(Text::UseSaveTitle);
    }
    // One log line for each name proves that every snapshot was tried and refused, and none was
    // skipped.
    EXPECT_EQ(Game.Program.Log().count("Can't write saves!"), names.size());
    EXPECT_EQ(FolderContents(Game.Games.Path()), before);
}

TEST_F(SavegamesInKV5, AnArchiveThatLostItsIndexIsReportedAndLeftAlone)
{
    WriteSavesArchive(archive, SaveOfOneFile("listed", 1), {{"a", "stored"}});
    Start({"--saves"});
    AwaitPanel();
    // Replaces the archive behind the running window, which still lists the snapshot that it
    // loaded before. The three actions below therefore all meet an archive without an index.
    ZipWriter withoutIndex;
    withoutIndex.Add("a", "stored");
    withoutIndex.Save(archive);
    const QByteArray before = Platform::ReadFile(archive);
    // The question and the failure share their title, so the text is awaited first; by the title
    // alone the two could not be told apart.
    const auto awaitMessage = [this](Text title, Text text) {
        Await("the failure", [&] { return TextOf("dialog_desc") == Languages::GetString(text); });
        Confirm(title);
    };

    Click(Row("savesList", "listed"));
    Confirm(Text::UseSaveTitle);
    awaitMessage(Text::UseSaveTitle, Text::UseSaveFailed);

    Hover(Row("savesList", "listed"));
    Click("button_sdel");
    Confirm(Text::DeleteSaveTitle);
    awaitMessage(Text::DeleteSaveTitle, Text::SavesNotChanged);

    Click("button_sadd");
    Enter(Text::AddSaveTitle, "new");
    awaitMessage(Text::AddSaveTitle, Text::SavesNotChanged);
    // The same bytes after a write-back, a deletion and an addition: the index is not made anew
    // from the list in memory.
    EXPECT_EQ(Platform::ReadFile(archive), before);
}

TEST_F(SavegamesInKV5, AFolderThatTheLauncherDoesNotKnowIsPicked)
{
    const QString user = Game.Games.Path("Elsewhere");
    Platform::CreateFolder(user);
    const QDir original(profile);
    // Moves the profile to a folder outside the place where the search looks, so the window starts
    // without one.
    ASSERT_TRUE(QDir().rename(original.path(), user + '/' + original.dirName()));
    Start({"--saves"});
    AwaitPanel();
    Click("button_sadd");
    Confirm(Text::BadProfileFolderTitle);
    EXPECT_FALSE(MainClass::SavesAddFast(GameType::KV5));

    Click("profilePath");
    // Each wrong choice is told under the same title, and after its OK the next folder can be
    // picked.
    Pick(Game.Games.Path("KV5"));
    Confirm(Text::BadProfileFolderTitle);
    // The folder is kept as a stored path, in which this would lead to the user's folder.
    const Platform::NativePath backslashed(Game.Games.Path("Decoy\\..\\Elsewhere"));
    Platform::CreateFolder(Game.Games.Path("Decoy"));
    Platform::CreateFolder(backslashed);
    Pick(backslashed.Text());
    Confirm(Text::BadProfileFolderTitle);
    Pick(user);
    // The user's folder was picked, but the setting names the profile folder inside it, with
    // backslashes and one at the end.
    Await("the setting", [&] { return Setting("ProfileLocation") == user + '\\' + original.dirName() + '\\'; });

    // The start-up window's quick snapshot knows only what the settings file says.
    EXPECT_TRUE(MainClass::SavesAddFast(GameType::KV5));
    // One entry for the index and one for each of the two savegame files.
    EXPECT_EQ(ZipReader(archive).Entries().size(), 3U);
    EXPECT_FALSE(MainClass::SavesAddFast(GameType::KV4));
}

TEST_F(SavegamesInKV5, TheLauncherSearchKeepsOnlyAnAnswerFromAUsersFolder)
{
    const QString gone = "c:\\gone\\";
    Game.Program.Write(edition.SettingsName() + ".xml", "<Settings><Language>en</Language><ProfileLocation>" +
                                                            gone.toUtf8() + "</ProfileLocation></Settings>");
    QDir user(profile);
    // One step up from the profile is the user's folder, a second one the folder that holds all
    // users.
    user.cdUp();
    QDir savegames = user;
    savegames.cdUp();
    const QString savegamesPath = savegames.path();
    const QString moved = savegamesPath + "-moved";
    struct Case
    {
        const char* launcherHas;
        std::function<void()> arrange;
        QString inMemory;
        QString saved;
    };
    // The cases build on one another and must keep their order: the first moves the savegames
    // folder away, the second puts an empty one in its place, and the third brings the original
    // back and renames the game's folder within it. An empty inMemory beside a kept saved value
    // means that the window drops the path but leaves the setting alone.
    const std::vector<Case> cases = {
        {"no savegames folder", [&] { ASSERT_TRUE(QDir().rename(savegamesPath, moved)); }, "", gone},
        {"no user", [&] { Platform::CreateFolder(savegamesPath); }, gone, gone},
        {"a user without the game",
         [&] {
             // The empty folder of the case before has to go first, so that its name is free for
             // the original.
             QDir().rmdir(savegamesPath);
             ASSERT_TRUE(QDir().rename(moved, savegamesPath));
             ASSERT_TRUE(QDir().rename(profile, user.path() + "/other"));
         },
         "", ""},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.launcherHas);
        row.arrange();
        Start({"--saves"});
        AwaitPanel();
        EXPECT_EQ(Controller().ProfileLocation, row.inMemory);
        EXPECT_EQ(Setting("ProfileLocation"), row.saved);
    }
}

TEST_F(SavegamesInKV5, WhereNoArchiveCanBeMadeNoLoadingDialogOpens)
{
    // A folder in the archive's place cannot be replaced by a file.
    Platform::CreateFolder(archive);
    Start();
    int dialogsShown = 0;
    QQuickItem* overlay = Item("animGrid");
    // Counts each time the overlay becomes visible, so a dialog that opens and closes again before
    // the next check is noticed too. Hiding adds 0.
    QObject::connect(overlay, &QQuickItem::visibleChanged, [&] { dialogsShown += overlay->isVisible(); });
    OpenPanel();
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_TRUE(Captions("savesList").isEmpty());
    EXPECT_TRUE(Game.Program.Log().contains("Can't create the savegame archive!"));
    EXPECT_FALSE(Game.Program.Log().contains("Saves loaded."));

    Click("button_sadd");
    Enter(Text::AddSaveTitle, "new");
    Await("the failure", [this] { return TextOf("dialog_desc") == Languages::GetString(Text::SavesNotChanged); });
    Confirm(Text::AddSaveTitle);
    // The failed addition must not have cleared the folder away to make room for the archive.
    EXPECT_TRUE(Platform::FolderExists(archive));
}

TEST_F(SavegamesInKV5, AnIndexThatInflatesToAGiBIsNotReadAndTheWindowGoesOnDrawing)
{
    const LiveTime winter(Time);
    Platform::ReplaceFile(archive, HandMadeZip({DeflatedZeros("saves.xml", qint64(1) << 30)}));
    const QByteArray stored = Platform::ReadFile(archive);
    // Deflate shrinks zeros to roughly a thousandth, so the GiB takes about 1 MiB in the archive.
    // The bound makes sure that the file is small and only its inflated index is large.
    ASSERT_LT(stored.size(), 2 << 20);
    Start();
    const auto outside = FolderContents(Game.Games.Path());

    const PeakMemory memory;
    const FrameGaps frames(*Window);
    // Not OpenPanel, which waits for a window without dialogs: here the message has to be
    // confirmed first.
    ClickInMenu("SavesButton");
    EXPECT_EQ(AwaitDialog(Text::LoadingSavesTitle),
              Languages::GetString(Text::SavesNotReadWhole, {{"archive", edition.SavesArchiveName()}}));
    Confirm(Text::LoadingSavesTitle);
    AwaitPanel();
    // The count is taken when the wait begins, so a frame drawn earlier does not satisfy it.
    Await("a frame of the panel", [&, before = frames.Frames()] { return frames.Frames() > before; });

    EXPECT_LT(frames.LongestHeld(), 1000) << "milliseconds without a frame";
    // A quarter of what the index would inflate to, so it cannot have been held whole.
    EXPECT_LT(memory.MiBAboveStart(), 256);
    EXPECT_TRUE(Captions("savesList").isEmpty());
    EXPECT_THAT(Game.Program.Log(), HasText("saves.xml in " + archive + " is larger than 16 MiB"));
    EXPECT_EQ(Platform::ReadFile(archive), stored);
    EXPECT_EQ(FolderContents(Game.Games.Path()), outside);
}

TEST_F(SavegamesInKV5, AStoredFileThatInflatesToTwoGiBIsNotWrittenBackAndTheWindowGoesOnDrawing)
{
    const LiveTime winter(Time);
    Platform::ReplaceFile(archive, HandMadeZip({StoredEntry("saves.xml", Index(SaveOfOneFile("huge", 1))),
                                                DeflatedZeros("a", qint64(2) << 30)}));
    // About 2 MiB of deflated zeros for 2 GiB.
    ASSERT_LT(Platform::ReadFile(archive).size(), 3 << 20);
    Start({"--saves"});
    AwaitPanel();
    const auto outside = FolderContents(Game.Games.Path());

    const PeakMemory memory;
    const FrameGaps frames(*Window);
    Click(Row("savesList", "huge"));
    Confirm(Text::UseSaveTitle);
    const auto failed = [this] {
        return TextOf("dialog_desc") ==
               Languages::GetString(Text::UseSaveFileTooLarge, {{"file", "1.save"}, {"limit", "64 MiB"}});
    };
    // Waits for either outcome, so a write-back that goes through is reported at once by the
    // assertion below and not by a wait that runs out.
    Await("the outcome", [&] { return failed() || TextOf("lastSave") == "huge"; });
    EXPECT_LT(frames.LongestHeld(), 1000) << "milliseconds without a frame";
    EXPECT_LT(memory.MiBAboveStart(), 256);
    EXPECT_EQ(FolderContents(Game.Games.Path()), outside);
    ASSERT_TRUE(failed());
    Confirm(Text::UseSaveTitle);
    // The log names both the file in the profile and the entry that holds its content, while the
    // message names only the file.
    EXPECT_THAT(Game.Program.Log(), HasText("1.save, stored as a in " + archive + ", is larger than 64 MiB"));
}

TEST_F(SavegamesInKV5, ASnapshotOfTheLargestSizeIsWrittenBackWhileTheWindowDrawsAndClosingWaitsForIt)
{
    const LiveTime winter(Time);
    const QStringList files = {"1.save", "2.save", "3.save", "4.save"};
    QByteArray items;
    // All four items share the entry "full", so the archive holds the zeros once while the
    // write-back has to produce them four times.
    for (const QString& file : files)
        items += "<Item Name='" + file.toUtf8() + "' Time='638474040000000000' ID='full'/>";
    const QByteArray index = Index("<Save Name='largest' Index='1'>" + items + "</Save>");
    // 4 files of 64 MiB make exactly the 256 MiB that a snapshot may have, so this is the largest
    // one still written. Should either limit change, the test stops here.
    ASSERT_EQ(files.size() * SavegameArchive::LargestFile, SavegameArchive::LargestSnapshot);
    Platform::ReplaceFile(
        archive, HandMadeZip({StoredEntry("saves.xml", index), DeflatedZeros("full", SavegameArchive::LargestFile)}));
    Start({"--saves"});
    AwaitPanel();

    const FrameGaps frames(*Window);
    Click(Row("savesList", "largest"));
    Confirm(Text::UseSaveTitle);
    Await("a frame", [&, before = frames.Frames()] { return frames.Frames() > before; });
    // A new frame is there while the log tells of no applied snapshot yet, so the window has drawn
    // before the write-back ended.
    EXPECT_FALSE(Game.Program.Log().contains("Applied savegame file"));
    Close();

    EXPECT_LT(frames.LongestHeld(), 1000) << "milliseconds without a frame";
    const QString log = Game.Program.Log();
    // The snapshot's line must come before that of the exit. As indexOf gives -1 for a missing
    // text, the file sizes and the setting below prove that the snapshot was really written.
    EXPECT_LT(log.indexOf("Applied savegame file largest"), log.indexOf("Proper Mod Installer exit."));
    for (const QString& file : files)
        EXPECT_EQ(QFileInfo(profile + file).size(), SavegameArchive::LargestFile) << file.toStdString();
    EXPECT_EQ(Setting("LastSelectedSaveSlot"), "largest");
}

TEST_F(SavegamesInKV5, ASnapshotBeyondWhatAWriteBackTakesIsToldWithTheFileFromWhichOnItIs)
{
    QByteArray items;
    // Four files of 64 MiB just fill the 256 MiB; the fifth would make it 320, so the message has
    // to name 5.save.
    for (const char* file : {"1.save", "2.save", "3.save", "4.save", "5.save"})
        items += QByteArray("<Item Name='") + file + "' Time='638474040000000000' ID='full'/>";
    Platform::ReplaceFile(archive,
                          HandMadeZip({StoredEntry("saves.xml", Index("<Save Name='s' Index='1'>" + items + "</Save>")),
                                       DeflatedZeros("full", SavegameArchive::LargestFile)}));
    Start({"--saves"});
    AwaitPanel();
    const auto before = FolderContents(profile);

    Click(Row("savesList", "s"));
    Confirm(Text::UseSaveTitle);
    EXPECT_EQ(AwaitDialog(Text::UseSaveTitle),
              Languages::GetString(Text::UseSaveSnapshotTooLarge, {{"file", "5.save"}, {"limit", "256 MiB"}}));
    Confirm(Text::UseSaveTitle);
    // The first four files would have fitted, yet none of them may be written: a snapshot goes
    // back whole or not at all.
    EXPECT_EQ(FolderContents(profile), before);
}

TEST_F(SavegamesInKV5, AWriteBackThatTheSystemRefusesIsToldWithItsCause)
{
    struct Case
    {
        const char* Name;
        QString File;
        /// Bytes that a file may have; none for no limit.
        std::optional<rlim_t> Room;
        Text Told;
    };
    // The first case has room for 1,000 bytes where the stored file has 5,000. In the second the
    // name has 300 + 5 = 305 characters, more than the 255 bytes that common Linux file systems
    // take.
    const std::vector<Case> cases = {
        {"no room", "1.save", 1'000, Text::UseSaveNoRoom},
        {"name too long", QString(300, u'n') + ".save", std::nullopt, Text::UseSaveNameTooLong},
    };
    QByteArray saves;
    for (size_t i = 0; i < cases.size(); ++i)
        saves += SaveOfOneFile(cases[i].Name, int(i) + 1, cases[i].File);
    WriteSavesArchive(archive, saves, {{"a", QByteArray(5'000, 's')}});
    Start({"--saves"});
    AwaitPanel();
    const auto before = FolderContents(profile);

    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Name);
        Click(Row("savesList", test.Name));
        {
            // The limit holds for the whole process, the log included, so it is set just before
            // the write-back and lifted at the end of this block, before the message is confirmed.
            std::optional<FileSizeLimit> fullDisk;
            if (test.Room)
                fullDisk.emplace(*test.Room);
            Confirm(Text::UseSaveTitle);
            EXPECT_EQ(AwaitDialog(Text::UseSaveTitle), Languages::GetString(test.Told, {{"file", test.File}}));
        }
        Confirm(Text::UseSaveTitle);
        // A write that breaks off must not leave a partial or temporary file behind.
        EXPECT_EQ(FolderContents(profile), before);
    }
}

TEST_F(SavegamesInKV5, AWriteBackThatFailsWhileTheWindowClosesIsToldBeforeItCloses)
{
    // The entry inflates to twice the limit for one file, so the write-back is bound to fail, but
    // only after it has begun.
    Platform::ReplaceFile(archive, HandMadeZip({StoredEntry("saves.xml", Index(SaveOfOneFile("huge", 1))),
                                                DeflatedZeros("a", 2 * SavegameArchive::LargestFile)}));
    Start({"--saves"});
    AwaitPanel();
    const auto outside = FolderContents(Game.Games.Path());

    Click(Row("savesList", "huge"));
    Confirm(Text::UseSaveTitle);
    // Closing only once this text is shown makes sure that the close falls into the write-back and
    // not before it.
    Await("the write-back", [this] { return TextOf("dialog_desc") == Languages::GetString(Text::WritingSave); });
    Window->close();
    EXPECT_EQ(AwaitDialog(Text::UseSaveTitle),
              Languages::GetString(Text::UseSaveFileTooLarge, {{"file", "1.save"}, {"limit", "64 MiB"}}));
    // The close is held back while the message is open. After OK the window closes by itself,
    // without being asked again.
    EXPECT_TRUE(Window->isVisible());
    Click("button_ok");
    Await("the window to close", [this] { return !Window->isVisible(); });
    EXPECT_EQ(FolderContents(Game.Games.Path()), outside);
}

TEST_F(SavegamesInKV5, AWriteBackConfirmedAsTheWindowClosesDoesNotBegin)
{
    WriteSavesArchive(archive, SaveOfOneFile("stored", 1), {{"a", "stored"}});
    Start({"--saves"});
    AwaitPanel();
    const auto before = FolderContents(profile);

    Click(Row("savesList", "stored"));
    AwaitDialog(Text::UseSaveTitle);
    // Clicked directly, so the close follows at once, when the question is answered but the
    // write-back has not begun.
    Click("button_ok");
    // As the question fades out.
    Window->close();
    Await("the window to close", [this] { return !Window->isVisible(); });
    // Whatever would follow the question has had its time.
    QTest::qWait(2000);
    EXPECT_FALSE(Game.Program.Log().contains("Applied savegame file")) << "begun as the process ends";
    EXPECT_EQ(FolderContents(profile), before);
}
