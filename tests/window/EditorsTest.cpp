/*
 * Drives the editors of the window with real key, pointer and wheel events, then checks both what
 * the window shows and what lies on disk. A constant record describes each editor, and the
 * fixture's helpers take such a record, so one test body can serve several editors. A test starts
 * the window, opens an editor through the choice panel, types into its number cells, saves, and
 * reads the resulting package back as a ZIP. The second group of tests breaks the package, the
 * game or the save on purpose and checks which message appears and what survives.
 */
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/ZipReader.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "UILibrary/Controls.h"
#include "tests/window/harness/EditionTest.h"

#include <QQuickItemGrabResult>
#include <QSignalSpy>

namespace
{
// What a test needs to know of one editor. The strings are names by which items are looked up in
// the window, so they must match the names given there.
struct EditorCase
{
    QString Name;
    const char* Choice;
    const char* Panel;
    const char* List;
    // Null for an editor without a search box, so a test must check it before looking the item up.
    const char* Search;
    // A pointer to the member that tells whether this editor is open. It is read with `->*` on the
    // window, which lets the helpers wait for any of the editors without a branch for each.
    bool ModInstallerWindowBase::*IsOpen;
    Text Title;
    Text DeleteTitle;
    Text NameHelp;
    QString Package;
};

// clang-format off
const EditorCase Rewards{"rewards", "buttonEditor1", "rewardEditorControls", "rewardsList", "rewardsListSearch",
    &ModInstallerWindowBase::rewardEditorOpen, Text::RewardEditorTitle, Text::DeleteRewardsTitle,
    Text::ColumnRewardName, "Z Rewards My Custom.k3"};
const EditorCase Weapons{"weapons", "buttonEditor2", "weaponsEditorControls", "weaponsList", "weaponsListSearch",
    &ModInstallerWindowBase::weaponEditorOpen, Text::WeaponEditorTitle, Text::DeleteWeaponsTitle,
    Text::ColumnWeaponName, "Z My Weapons Stats.k3"};
const EditorCase Sights{"sights", "buttonEditor3", "sightsEditorControls", "sightsList", nullptr,
    &ModInstallerWindowBase::sightEditorOpen, Text::SightEditorTitle, Text::DeleteSightsTitle,
    Text::ColumnSightName, "Z My Sights.k3"};
// clang-format on

std::vector<EditorCase> EditorsOf(GameType game)
{
    // KV6 gets one editor, KVGT two, and any other edition three. Of the editions that these tests
    // run for, that last case is KV5.
    if (game == GameType::KV6)
        return {Weapons};
    return game == GameType::KVGT ? std::vector{Rewards, Weapons} : std::vector{Rewards, Weapons, Sights};
}

class Editors : public EditionTest
{
protected:
    // Returns right after the click, without waiting for the editor to appear.
    // NoShortcutActsBetweenTheChoiceAndTheEditor needs that gap for its key presses; a test that
    // wants the rows calls OpenEditor instead. The wait for idle comes first, so that the key
    // reaches a window that has finished its earlier work.
    void Choose(const EditorCase& editor)
    {
        AwaitIdle();
        Press(Qt::Key_R);
        Click(editor.Choice);
    }

    // The flag alone is not enough: a message may still lie over the editor, and the next click or
    // key would go to that.
    void AwaitOpen(const EditorCase& editor)
    {
        Await("the editor", [&] { return Window.get()->*editor.IsOpen && !Window->dialog.IsOpen(); });
    }

    void OpenEditor(const EditorCase& editor)
    {
        Choose(editor);
        AwaitOpen(editor);
        Await("the rows", [&] { return !Cells(editor).isEmpty(); });
    }

    // The number cells of one row from left to right, so index 0 is the leftmost column. Without
    // the sort the index would depend on the order in which the items are found. An empty list
    // gives no cells, which OpenEditor uses to wait for the rows; otherwise `row` must be less
    // than the number of rows found.
    QList<QQuickItem*> Cells(const EditorCase& editor, int row = 0) const
    {
        const QList<QQuickItem*> rows = ItemsIn(Item(editor.List), "editorRow");
        QList<QQuickItem*> cells = rows.isEmpty() ? rows : ItemsIn(rows.at(row), "numberCell");
        std::ranges::sort(cells, {}, &QQuickItem::x);
        return cells;
    }

    // Selects and deletes the old text first, so that the new text replaces it instead of being
    // inserted into it.
    void TypeInto(QQuickItem* cell, const QString& text)
    {
        Click(cell);
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_Delete);
        Type(text);
    }

    // Opens the package anew on each call, so it shows what the last save wrote and not what the
    // window holds.
    QString Saved(const EditorCase& editor) const
    {
        return ZipReader(Game.PackagePath(editor.Package)).Read("info_replace.xml");
    }

    /// The mark of an edited row runs from the top of the row to 80% of its height, whatever that height is.
    static void ExpectAMarkThatFadesDownTheRow(QQuickItem* mark)
    {
        const QSharedPointer<QQuickItemGrabResult> grab = mark->grabToImage();
        ASSERT_TRUE(grab && QSignalSpy(grab.data(), &QQuickItemGrabResult::ready).wait());
        const QImage picture = grab->image();
        const auto opacityAt = [&](double fraction) {
            // Samples the middle column. Scaling by the height less one keeps the row inside the
            // picture: in one 41 pixels high, a fraction of 0.5 reads row 20 and 1.0 would read
            // row 40, the last.
            return qAlpha(picture.pixel(picture.width() / 2, int(fraction * (picture.height() - 1))));
        };
        // The three heights together tell a fade from a flat fill: strong near the top, between 40
        // and 120 halfway, and almost nothing at 90%, which is below the end of the mark.
        EXPECT_GT(opacityAt(0.1), 140);
        EXPECT_GT(opacityAt(0.5), 40);
        EXPECT_LT(opacityAt(0.5), 120);
        EXPECT_LT(opacityAt(0.9), 10);
    }

    bool ShowsMainView() const { return IsVisible("mainControls") && IsVisible("packageDescription"); }

    // Sends the leave event after the drag, so that asking the question does not leave the window
    // in the middle of a drag for the steps that follow.
    bool TakesDrops()
    {
        const bool takes = Drag({Game.PackagePath("Sky.k3")});
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(Window.get(), &leave);
        return takes;
    }
};

// Takes each editor of the edition through a whole life of its package: none yet, saved, reopened,
// kept when the deletion is declined, and gone when it is confirmed. Each round ends with the
// package deleted, so the next editor starts from the main view.
TEST_P(Editors, SaveReopenAndDeleteFromTheKeyboard)
{
    Start();
    for (const EditorCase& editor : EditorsOf(GetParam()))
    {
        SCOPED_TRACE(editor.Name.toStdString());
        OpenEditor(editor);
        EXPECT_FALSE(IsVisible("mainControls") || IsVisible("packageDescription") || Controller().Idle || TakesDrops());
        if (editor.Search)
        {
            const QString placeholder =
                editor.Name == "rewards" ? "Search..." : Languages::GetString(Text::EditorSearchPlaceholder);
            EXPECT_EQ(Ui::Tag(Item(editor.Search)), placeholder);
        }
        Press(Qt::Key_Delete);
        EXPECT_FALSE(Window->dialog.IsOpen()) << "There is no package to ask about yet.";

        // The leading zero is deliberate: the saved file must hold 123, so the text is stored as a
        // number and not as it was typed.
        TypeInto(Cells(editor)[0], "0123");
        Press(Qt::Key_Return);
        Confirm(editor.Title);
        EXPECT_THAT(Saved(editor), HasText(">123<"));
        Press(Qt::Key_Escape);
        EXPECT_TRUE(ShowsMainView() && !IsVisible(editor.Panel));

        OpenEditor(editor);
        EXPECT_EQ(Cells(editor)[0]->property("text"), "123");
        // The reopened editor must find the edit again from the saved package and mark that one
        // row, though nothing was typed since it opened.
        ASSERT_EQ(ItemsIn(Item(editor.List), "editorRowEdited").size(), 1);
        ExpectAMarkThatFadesDownTheRow(ItemsIn(Item(editor.List), "editorRowEdited").first());
        Hover(ItemsIn(Item(editor.List), "nameCell").first());
        EXPECT_EQ(TextOf("editorListColumnDesc"), Languages::GetString(editor.NameHelp));
        Screenshot("editor-" + editor.Name);

        Press(Qt::Key_Delete);
        Decline(editor.DeleteTitle);
        EXPECT_TRUE(Window.get()->*editor.IsOpen && Platform::FileExists(Game.PackagePath(editor.Package)));
        Press(Qt::Key_Delete);
        Confirm(editor.DeleteTitle);
        AwaitIdle();
        EXPECT_FALSE(Window.get()->*editor.IsOpen || Platform::FileExists(Game.PackagePath(editor.Package)));
        EXPECT_TRUE(ShowsMainView() && TakesDrops());
        EXPECT_EQ(TextOf("editorListColumnDesc"), "");
    }
}

// Edits two rows, the first of which loses its items before the save, and expects the one save to
// hold both.
TEST_P(Editors, AnEditOutlivesScrollingAndSearching)
{
    Start();
    OpenEditor(Weapons);
    // Not the first row, which a list keeps as its current one.
    const QPointer<QQuickItem> cell = Cells(Weapons, 1)[0];
    TypeInto(cell, "0.1");
    const QPointF middle = Bounds(Weapons.List).center();
    // The wheel turns by -1200, which is ten notches of 120, to push the edited row far out of
    // view.
    QWheelEvent wheel(middle, Window->mapToGlobal(middle), {}, {0, -1200}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Window.get(), &wheel);
    Await("the row to scroll away", [&] {
        // A nested wait does not by itself deliver the deferred deletions of items, so they are
        // sent here. The pointer turns null once the cell is destroyed, which proves that the edit
        // can no longer live in the item.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !cell;
    });

    Click(Weapons.Search);
    Type("yew");
    Await("one row", [&] { return ItemsIn(Item(Weapons.List), "editorRow").size() == 1; });
    // Text that is no number is not taken: once the next cell is being edited, this one shows 55
    // again, and 55 is what the save must write.
    TypeInto(Cells(Weapons)[0], "fast");
    TypeInto(Cells(Weapons)[1], "42");
    EXPECT_EQ(Cells(Weapons)[0]->property("text"), "55");
    EXPECT_EQ(TextOf("editorListColumnDesc"), Languages::GetString(Text::ColumnMagSize));
    Click("button_wesave");
    Confirm(Weapons.Title);

    EXPECT_THAT(Saved(Weapons), HasText(R"("AEB7FAE1" type="Float32">0.1<)"));
    EXPECT_THAT(Saved(Weapons), HasText(R"("AEB7FAE1" type="Float32">55<)"));
    EXPECT_THAT(Saved(Weapons), HasText(R"("88596C97" type="Int32">42<)"));
    EXPECT_EQ(TextOf("editorListColumnDesc"), "");
    Click("button_weclose");
    EXPECT_EQ(TextOf(Weapons.Search), "");
}

TEST_P(Editors, NoShortcutActsBetweenTheChoiceAndTheEditor)
{
    Start();
    Click("button_editor");
    Hover("buttonEditor2");
    Screenshot("editor-choice");
    Press(Qt::Key_Escape);
    Await("the main view", [&] { return ShowsMainView(); });

    Choose(Weapons);
    // These keys arrive while the editor is still on its way. None may open a panel or a dialog,
    // and the window must still be visible once the editor is there.
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_R, Qt::Key_W, Qt::Key_Escape})
        Press(key);
    EXPECT_FALSE(Window->scriptsOpen || Window->editorChoiceOpen || Window->dialog.IsOpen());
    AwaitOpen(Weapons);
    EXPECT_TRUE(Window->isVisible());
}

FOR_EDITIONS(Editors, GameType::KV5, GameType::KVGT, GameType::KV6);

using EditorFailures = Editors;

TEST_P(EditorFailures, AnEditorThatDidNotOpenSavesNothing)
{
    const QString package = Game.PackagePath(Weapons.Package);
    Start();
    // Expects a message in place of the rows, then tries to save from the empty editor. The save
    // must neither open a dialog nor touch the package, whose content is compared byte for byte.
    const auto expectFailure = [&](Text title, const QString& message) {
        Choose(Weapons);
        EXPECT_EQ(Confirm(title), message);
        AwaitOpen(Weapons);
        Click("button_wesave");
        EXPECT_FALSE(Window->dialog.IsOpen());
        EXPECT_EQ(Platform::ReadFile(package), "the player's work");
        Click("button_weclose");
    };
    Platform::ReplaceFile(package, "the player's work");
    expectFailure(Weapons.Title, Languages::GetString(Text::EditorPackageDamaged, {{"file", Weapons.Package}}));
    EXPECT_THAT(Game.Program.Log(), HasText("WeaponEditor - Cannot open."));

    // The failures pile up, as the damaged package stays where it is. The message must therefore
    // name the broken patch file now, and below that the missing game, ahead of the causes set up
    // before.
    Platform::ReplaceFile(Game.Location.PatchFile, "no index");
    expectFailure(Text::NoPermissionTitle, Languages::GetString(Text::NoPermission));

    Controller().Core->ReadyToPack = false;
    expectFailure(Weapons.Title,
                  Languages::GetString(Text::GameNotFound, {{"type", "5"}, {"exefile", "Korvath5.exe"}}));
}

TEST_P(EditorFailures, AFailedSaveKeepsTheEditsForTheNext)
{
    const QString package = Game.PackagePath(Sights.Package);
    Start();
    OpenEditor(Sights);
    TypeInto(Cells(Sights)[4], "2");
    TypeInto(Cells(Sights)[0], "33.5");
    // A folder that is not empty now stands at the path of the package, so the file cannot be put
    // there and the save fails.
    Platform::CreateFolder(package + "/in the way");
    Click("button_sesave");
    EXPECT_EQ(Confirm(Sights.Title), Languages::GetString(Text::EditorSaveFailed, {{"file", Sights.Package}}));
    EXPECT_THAT(Game.Program.Log(), HasText("SightEditor - Cannot save."));

    Platform::RemoveFolderTree(package);
    // Nothing is typed between the two saves, so 33.5 can reach the file only if the failed save
    // kept the edits.
    Click("button_sesave");
    EXPECT_EQ(Confirm(Sights.Title), Languages::GetString(Text::SightsSaved));
    EXPECT_THAT(Saved(Sights), HasText(">33.5<"));
    EXPECT_EQ(Cells(Sights)[4]->property("text"), "0") << "A switch is 0 or 1.";
}

FOR_EDITIONS(EditorFailures, GameType::KV5);
} // namespace
