/*
 * Checks the look and the resting behaviour of the main window in each edition: which controls
 * exist, where they lie, what keys and the pointer do to them, and which font the titles use. Most
 * tests run for every edition and pick their expected values by the test parameter, from a table
 * or a condition. The tests that add packages do so before the window opens, and then compare the
 * geometry of named items in scene coordinates. The last two groups cover traits of a single
 * edition.
 */
#include "ModInstallerData/controller/texts/MainDataFile.h"
#include "ModInstallerDataCore/formats/ZipReader.h"
#include "ModInstallerDataCore/formats/ZipWriter.h"
#include "tests/window/mainroad/MainRoadTest.h"

#include <QFont>
#include <QIcon>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace
{
using Layout = EditionTest;

TEST_P(Layout, HasTheControlsOfItsEditionAndNoOthers)
{
    using enum GameType;
    // Each entry pairs a set of editions with the names, parted by single spaces, of controls that
    // those editions have. A new optional control belongs in the entry whose editions match; a
    // doubled space would yield an empty name.
    const std::pair<std::vector<GameType>, const char*> optionalSlots[] = {
        {{KV2, KV3, KV4, KVO, KV5, KVGT, KV6},
         "mainGrid snow windowDragArea dialog_header dialog_desc dialog_input animGrid progressBar loadingPic1 "
         "packageInstallText ExpandMenu ClearButton InstalledButton PresetButton PatchButton wikiButton wikiControls "
         "scriptsControls button_scrclose mainControlsInstalledPkgs button_ipclose button_ip_apply noPkgsTextC2 "
         "savesControls savesList lastSave langEntryLastSave profilePath button_sadd button_sdel button_sren "
         "closeButton2"},
        {{KVO}, "parentGrid"},
        {{KV6}, "WarnIcon"},
        {{KV4}, "ScriptLoading"},
        {{KVO, KV5, KV3}, "loadingPic2"},
        {{KV5, KV3}, "loadingPic3"},
        {{KV5, KVGT, KV6},
         "button_editor selectEditorControls buttonEditor2 buttonEditorBack langEntrySelEditor editorListColumnDesc "
         "weaponsEditorControls weaponsList weaponsListSearch button_wesave button_wedelete button_weclose"},
        {{KV5, KVGT},
         "buttonEditor1 rewardEditorControls rewardsList rewardsListSearch button_resave button_redelete "
         "button_reclose"},
        {{KV5}, "buttonEditor3 sightsEditorControls sightsList button_sesave button_sedelete button_seclose"},
    };

    Open();
    for (const auto& [editions, names] : optionalSlots)
    {
        const bool expected = std::ranges::count(editions, GetParam()) > 0;
        for (const QString& name : QString(names).split(' '))
            EXPECT_EQ(Window->OptionalSlot(name) != nullptr, expected) << name.toStdString();
    }
    EXPECT_FALSE(Window->icon().pixmap(32).isNull());
}

TEST_P(Layout, TypingIsNoShortcut)
{
    Start();
    // Hovering is enough to direct the keys to the search box; no click is made. The letters must
    // arrive as text, spaces included, and open neither a dialog nor the scripts.
    Hover("search_input");
    Type("w p c");
    EXPECT_EQ(TextOf("search_input"), "w p c");
    EXPECT_FALSE(Window->dialog.IsOpen() || Window->scriptsOpen);
}

TEST_P(Layout, EscapeLeavesThePanelAndThenTheWindow)
{
    Start();
    // Where the button is not in view at first, it has to be brought out through the menu.
    if (!IsVisible("wikiButton"))
        Click("expandButton");
    Click("wikiButton");
    ASSERT_TRUE(IsVisible("wikiControls"));
    Press(Qt::Key_W);
    EXPECT_FALSE(Window->dialog.IsOpen());

    Press(Qt::Key_Escape);
    const bool hasShortcuts = GetParam() != GameType::KV2 && GetParam() != GameType::KV3;
    // KV2 and KV3 have no shortcuts, so there the panel must still be open after Escape and the
    // test ends. Elsewhere the first Escape closes the panel and a second one the window.
    ASSERT_EQ(IsVisible("wikiControls"), !hasShortcuts);
    if (hasShortcuts)
    {
        Press(Qt::Key_Escape);
        Await("the window to close", [this] { return !Window->isVisible(); });
    }
}

TEST_P(Layout, TheMenuButtonSaysWhetherItOpensOrClosesTheMenu)
{
    const bool notebook = GetParam() == GameType::KV2;
    Start();
    const bool shownAtFirst = IsVisible("ExpandMenu");
    // Clicks twice, so both states are seen whichever one the window starts in. If the menu is
    // shown at first, the first click must hide it and leave "<" on the button ("+" in KV2), and
    // the second must show it again with ">" ("-" in KV2).
    for (const bool shown : {!shownAtFirst, shownAtFirst})
    {
        Click("expandButton");
        EXPECT_EQ(IsVisible("ExpandMenu"), shown);
        EXPECT_EQ(TextOf("expandButton"), shown ? (notebook ? "-" : ">") : (notebook ? "+" : "<"));
    }
}

TEST_P(Layout, TheWindowMovesUnderTheMoveCursor)
{
    Start();
    const QPoint from = Bounds("windowDragArea").center().toPoint();
    const QPoint to = from + QPoint(20, 4);
    QTest::mouseMove(Window.get(), from);
    QTest::mousePress(Window.get(), Qt::LeftButton, {}, from);
    // The cursor must change with the press, before any movement, hold during the drag, and fall
    // back to the arrow on release.
    EXPECT_EQ(Window->cursor().shape(), Qt::SizeAllCursor);
    QTest::mouseMove(Window.get(), to);
    EXPECT_EQ(Window->cursor().shape(), Qt::SizeAllCursor);
    QTest::mouseRelease(Window.get(), Qt::LeftButton, {}, to);
    EXPECT_EQ(Window->cursor().shape(), Qt::ArrowCursor);
}

FOR_EVERY_EDITION(Layout);

using LayoutModes = MainRoadTest;

TEST_P(LayoutModes, PlaceTheDescriptionAndGrowTheOptionAreaWithTheOptionsOfThePackageUnderThePointer)
{
    // The option area and its neighbours for a given number of options, in pixels. The tops are
    // scene coordinates, so they can be compared with the bounds of the description.
    struct Options
    {
        double AreaHeight, AreaTop, HeaderTop, DescriptionHeight;
    };
    struct Expected
    {
        QRectF FirstRun, Main;
        // For one option, and for more than two.
        Options One, Many;
    };
    // Rectangles are given as left, top, width and height.
    const QRectF wide(660, 150, 900, 260);
    // In KV5, one option gives an area from 770 to 815, and the description, which starts at 90,
    // shrinks from 725 to 630 and ends at 720. With many options the area runs from 620 to 820 and
    // the description ends at 570. The area thus grows upwards and the description makes room for
    // it.
    static const std::map<GameType, Expected> places = {
        {GameType::KV2, {{820, 180, 640, 290}, {820, 127, 640, 720}, {60, 790, 760, 630}, {200, 640, 600, 470}}},
        {GameType::KV3, {wide, {628, 90, 945, 725}, {45, 770, 725, 630}, {200, 620, 575, 480}}},
        {GameType::KV4, {wide, {628, 90, 945, 725}, {50, 780, 740, 640}, {200, 630, 590, 490}}},
        {GameType::KVO, {wide, {628, 90, 945, 725}, {50, 780, 740, 640}, {200, 630, 590, 490}}},
        {GameType::KV5, {wide, {628, 90, 945, 725}, {45, 770, 725, 630}, {200, 620, 575, 480}}},
        {GameType::KVGT, {wide, {628, 90, 945, 725}, {65, 770, 735, 630}, {220, 610, 575, 480}}},
        {GameType::KV6, {wide, {628, 100, 945, 725}, {60, 780, 740, 635}, {280, 560, 520, 415}}},
    };
    const Expected& expected = places.at(GetParam());
    Add("one.k3", Plain("One").Option("0", "Moon", {{"Half", {"half"}}, {"Full", {"full"}}}));
    PackageBuilder many = Plain("Many");
    // Seven options are well past the two up to which the area may still be growing, so this
    // package shows it at its full height.
    for (int option = 0; option < 7; ++option)
        many.Option(QString::number(option), "Option " + QString::number(option), {{"A", {"a"}}, {"B", {"b"}}});
    Add("many.k3", many);
    Add("plain.k3", Plain("Plain"));

    Open();
    // Must be read before Start, which leads on to the main view, where the description has
    // another place.
    EXPECT_EQ(Bounds("packageDescription"), expected.FirstRun);
    Start();
    EXPECT_EQ(Bounds("packageDescription"), expected.Main);
    // The first element names its type so that the braces of the second can convert to it.
    for (const auto& [caption, count, place] : {std::tuple("One", 1, expected.One), {"Many", 7, expected.Many}})
    {
        Inspect(caption);
        EXPECT_EQ(Controller().OptionRows.rowCount(), count) << caption;
        const QRectF area = Bounds("packageOptionScrollView");
        EXPECT_EQ(area.height(), place.AreaHeight) << caption;
        EXPECT_EQ(area.top(), place.AreaTop) << caption;
        EXPECT_EQ(Item("packageOptionHeader")->mapToScene({0, 0}).y(), place.HeaderTop) << caption;
        EXPECT_EQ(Bounds("packageDescription").height(), place.DescriptionHeight) << caption;
        // Holds whatever numbers the table gives: the description must not reach into the option
        // area.
        EXPECT_LE(Bounds("packageDescription").bottom(), area.top()) << caption;
    }
    // Comes last on purpose. The description has just been squeezed by seven options, so this
    // shows that a package without options gives it its full height back.
    Inspect("Plain");
    EXPECT_FALSE(IsVisible("packageOptionScrollView"));
    EXPECT_EQ(Bounds("packageDescription"), expected.Main);
}

FOR_EVERY_EDITION(LayoutModes);

using Look = MainRoadTest;

// Wakes the animations of rows, options, buttons and the menu one after another, then checks that
// the window stops drawing once the pointer rests on plain text. An animation that keeps running
// unseen would fail it.
TEST_P(Look, WhatThePointerWakesComesToRestWhenItLeaves)
{
    Add("sky.k3", Sky());
    Add("hud.k3", Plain("Hud").Set("DefaultInclude", "true"));
    Add("boats.k3", Plain("Boats that sail the whole length of the canal and out into the bay beyond the town"));
    Start();
    // Counts the frames drawn from here on; it has to exist before the first hover.
    const QSignalSpy frames(Window.get(), &QQuickWindow::afterAnimating);
    Hover(Row("ic", Captions("ic").filter("Boats").value(0)));
    Screenshot("hover-long-row");
    Inspect("Night Sky");
    Screenshot("hover-row");
    Hover(ItemsIn(Item("internalOptionsList"), "packageOption0").value(0));
    Screenshot("hover-option");
    Hover("button_run");
    Screenshot("hover-button");
    Click("expandButton");
    Hover("wikiButton");
    Screenshot("hover-menu");
    // Guards the check below, which a window that never reacts at all would also pass.
    EXPECT_GT(frames.size(), 10) << "Nothing answered the pointer.";

    Hover("versionText");
    // Each try listens for a whole second, and `wait` returns false when no frame came in that
    // time. So the condition holds after the first second without a frame, and fades still running
    // at first merely cost another try.
    EXPECT_TRUE(WaitUntil([&] { return !QSignalSpy(Window.get(), &QQuickWindow::afterAnimating).wait(1000); }));
}

FOR_EVERY_EDITION(Look);

using Notebook = EditionTest;

TEST_P(Notebook, TheDescriptionFillsTheRightOfThePageWhileNoOptionsShow)
{
    Start();
    // The same place that LayoutModes expects of KV2 in its main view, here without any package
    // added by the test.
    EXPECT_EQ(Bounds("packageDescription"), QRectF(820, 127, 640, 720));
}

FOR_EDITIONS(Notebook, GameType::KV2);

using BrushTitle = EditionTest;

TEST_P(BrushTitle, GivesWayToAPlainOneInChinese)
{
    const auto expectTitles = [this](const QString& family, int size) {
        for (const char* title : {"langEntryHeader", "packageInstallText"})
        {
            const auto font = Item(title)->property("font").value<QFont>();
            EXPECT_EQ(font.family(), family) << title;
            EXPECT_EQ(font.pixelSize(), size) << title;
        }
    };
    Start();
    expectTitles("Nanum Brush Script", 65);

    // No translation is shipped, so the English texts stand in for one.
    ZipWriter translated;
    const auto shipped = MainDataFile::Open();
    // Both files are copied with their language code changed from en to chs. The window then takes
    // the English texts for the Chinese ones, and only the choice of font can differ.
    for (const char* name : {"config.xml", "English.xml"})
        translated.Add(name, shipped->Read(*shipped->Find(name)).replace("<ISO>en<", "<ISO>chs<"));
    translated.Save(Game.Program.Path("bin/ModInstaller.bin"));
    // The window is started a second time, after the new data file is in place, since the first
    // run has shown the brush font with the shipped texts.
    Start({"-language=chs"});
    expectTitles("TradeGothic LT", 55);
    Screenshot("chinese-title");
}

FOR_EDITIONS(BrushTitle, GameType::KVO);
} // namespace
