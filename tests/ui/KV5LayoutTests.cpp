/*
 * Tries the controls in the KV5 look with real pointer, wheel and key events and reads back
 * bounds, signals and text. The fixture lists 2,000 numbered packages, so a row can be found by
 * its number wherever the list has scrolled to. A last group loads loose markup instead of the
 * window, to check theme classes by themselves.
 */
#include "tests/ui/EditionScene.h"

#include <QtTest/qtest_gui.h>

namespace
{
// Numbers the entries from `first` on: Packages(5000, 2000) yields "5000" to "6999", each with its
// number as both caption and id.
std::vector<ListButton> Packages(int first, int count)
{
    std::vector<ListButton> entries(count);
    for (ListButton& entry : entries)
        entry.ButtonContent = entry.ButtonID = QString::number(first++);
    return entries;
}

/// The shared controls are tried in KV5's look, with the main view shown and 2,000 packages listed.
class KV5Layout : public EditionScene
{
protected:
    KV5Layout() : EditionScene("KV5")
    {
        packages.SetEntries(Packages(0, 2000));
        // Lets the list build its rows for the new entries before a test looks for them.
        Draw();
    }

    /// Null while the entry is out of sight.
    QQuickItem* Row(const QString& id)
    {
        const QList<QQuickItem*> rows = FindAll("listRow", Find("ic"));
        // Looks the row up anew at each call, so a test should ask again after scrolling or
        // changing the entries.
        const auto row = std::ranges::find(rows, id, Ui::Tag);
        return row == rows.end() ? nullptr : *row;
    }
};
} // namespace

TEST_F(KV5Layout, ControlsLieWhereTheyBelong)
{
    ExpectBounds({
        {"closeButton", {1530, 20, 40, 40}},
        {"search_input", {30, 90, 560, 40}},
        {"ExpandMenu", {1125, 15, 300, 50}},
        {"ClearButton", {1130, 20, 40, 40}},
        {"wikiButton", {1380, 20, 40, 40}},
        {"UpdateButton", {1380, 20, 40, 40}},
        {"packageDescription", {628, 90, 945, 430}},
        {"ic", {26, 140, 580, 675}},
        {"wic", {26, 100, 580, 715}},
        {"button_ok", {600, 475, 400, 40}},
        {"dialog_input", {600, 395, 400, 40}},
        {"buttonEditorBack", {625, 470, 350, 70}},
        {"rewardsListSearch", {30, 90, 560, 40}},
        {"weaponsList", {30, 140, 1540, 670}},
        {"button_seclose", {1530, 20, 40, 40}},
    });
    EXPECT_EQ(Bounds(Find("button_redelete")).topLeft(), QPointF(800, 856));
    // Rows are 40 high with a gap of 5, so the second starts at 140 + 45 = 185.
    EXPECT_EQ(Bounds(Row("1")), QRectF(26, 185, 560, 40));
    EXPECT_EQ(Bounds(Find("button_pack")).topLeft(), QPointF(10, 856));
    EXPECT_EQ(Bounds(Find("button_run")).bottomRight(), QPointF(1590, 894));

    view.resize(800, 900);
    // The page keeps its 16:9 shape: 800 wide makes it 450 high, centred at (900 - 450) / 2 = 225.
    EXPECT_TRUE(WaitUntil([&] { return Bounds(Find("mainGrid")) == QRectF(0, 225, 800, 450); }));
}

TEST_F(KV5Layout, RowsReportTheEntryUnderThePointer)
{
    QSignalSpy entered(Find("ic"), SIGNAL(rowEntered(QString)));
    QSignalSpy clicked(Find("ic"), SIGNAL(rowClicked(QString)));
    QSignalSpy doubleClicked(Find("ic"), SIGNAL(rowDoubleClicked(QString)));

    Hover(Row("2"));
    QTest::mouseDClick(&view, Qt::LeftButton, {}, Bounds(Row("2")).center().toPoint());
    // The double click consists of two presses, yet it must report a single click beside the
    // double one.
    EXPECT_EQ(clicked, QList<QVariantList>{{"2"}});
    EXPECT_EQ(doubleClicked, QList<QVariantList>{{"2"}});

    packages.SetEntries(Packages(5000, 2000));
    // The pointer has not moved, but the third row now holds another entry, and the list has to
    // report that one.
    EXPECT_EQ(entered, (QList<QVariantList>{{"2"}, {"5002"}}));
}

TEST_F(KV5Layout, ALongListScrollsByWheelTrackAndThumb)
{
    // The list is 675 high and a row takes 45, so 15 fit. The limit of 17 shows that rows are not
    // built for all 2,000 entries.
    EXPECT_LE(FindAll("listRow").size(), 17);
    Wheel(Find("ic"), 2);
    // Two steps scroll by 100, which puts the fourth row at 140 + 135 - 100 = 175.
    EXPECT_EQ(Bounds(Row("3")).top(), 140 + 3 * 45 - 100);
    // Five steps back are more than the two taken, so the list has to stop at its top.
    Wheel(Find("ic"), -5);
    EXPECT_EQ(Bounds(Row("0")).top(), 140);

    const QQuickItem* bar = Find("scrollBar", Find("ic"));
    const QPoint thumb = Bounds(bar).topLeft().toPoint() + QPoint(9, 25);
    QTest::mousePress(&view, Qt::LeftButton, {}, thumb);
    // Further than the list is high, so the drag must end at the last entry, flush with the lower
    // edge at 140 + 675 = 815.
    QTest::mouseMove(&view, thumb + QPoint(0, 700));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, thumb + QPoint(0, 700));
    Draw();
    ASSERT_TRUE(Row("1999"));
    EXPECT_EQ(Bounds(Row("1999")).bottom(), 815);

    // The thumb is at the bottom, so this lands on the track above it and goes back one page: 675
    // / 45 = 15 rows, from 1999 to 1984.
    Click(bar);
    Draw();
    ASSERT_TRUE(Row("1984"));
    EXPECT_EQ(Bounds(Row("1984")).bottom(), 815);

    // Three rows need less than the list's height, so it must return to the top and hide its bar,
    // though it was scrolled far down.
    packages.SetEntries(Packages(0, 3));
    Draw();
    ASSERT_TRUE(Row("0"));
    EXPECT_EQ(Bounds(Row("0")).top(), 140);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(KV5Layout, AnOptionsArrowsNameItsRow)
{
    options.SetRows({{"Fog", "Thin", 2, 0}, {"Rain", "Heavy", 3, 2}});
    Ui::SetModel(Find("internalOptionsList"), &options);
    // As the window shows them for a package that has options.
    Ui::SetShown(Find("packageOptionScrollView"), true);
    Draw();
    QSignalSpy previous(Find("internalOptionsList"), SIGNAL(previousClicked(int)));
    QSignalSpy next(Find("internalOptionsList"), SIGNAL(nextClicked(int)));

    // The second click leaves the pointer on the first option, which is why that row alone of the
    // two is hovered below.
    Click(Find("nextValue", Find("packageOption1")));
    Click(Find("previousValue", Find("packageOption0")));
    EXPECT_TRUE(Find("packageOption0")->property("hovered").toBool());
    EXPECT_FALSE(Find("packageOption1")->property("hovered").toBool());
    EXPECT_EQ(next, QList<QVariantList>{{1}});
    EXPECT_EQ(previous, QList<QVariantList>{{0}});
}

TEST_F(KV5Layout, ATextBoxHasAPlaceholderAndAContextMenu)
{
    QQuickItem* box = Find("search_input");
    Click(box);
    QTest::keyClick(&view, 'x');
    EXPECT_FALSE(Find("placeholder", box)->isVisible());

    QTest::keySequence(&view, QKeySequence::SelectAll);
    // The right click must keep the selection, or there would be nothing to cut.
    Click(box, Qt::RightButton);
    Draw();
    Click(Find("menuCut"));
    EXPECT_EQ(Ui::Text(box), "");
    EXPECT_TRUE(Find("placeholder", box)->isVisible());

    Click(box, Qt::RightButton);
    // The menu also works by keys. The box is empty by now, so the x can come back only by pasting
    // what was cut.
    QTest::keyClick(&view, Qt::Key_Up);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(Ui::Text(box), "x");
    EXPECT_TRUE(WaitUntil([&] { return FindAll("contextMenu").isEmpty(); }));
}

TEST_F(KV5Layout, ADialogKeepsThePointerFromTheViewBehindIt)
{
    Show({"animGrid"});
    // The spies are made after the dialog is shown, so they record just what gets through it.
    QSignalSpy entered(Find("ic"), SIGNAL(rowEntered(QString)));
    QSignalSpy clicked(Find("ic"), SIGNAL(rowClicked(QString)));

    Click(Row("0"));
    Click(Find("search_input"), Qt::RightButton);
    // If the wheel reached the list, the first row would leave its place at 140.
    Wheel(Row("0"), 1);
    EXPECT_TRUE(entered.isEmpty() && clicked.isEmpty());
    EXPECT_TRUE(FindAll("contextMenu").isEmpty());
    EXPECT_EQ(Bounds(Row("0")).top(), 140);
}

TEST_F(KV5Layout, AnIdleWindowDrawsNoFrames)
{
    Hover(Row("1"));
    Show({"animGrid", "loadingPic1", "loadingPic2", "loadingPic3"});
    Ui::SetStyleClass(Find("animGrid"), "FadeInAnim");
    ASSERT_TRUE(WaitUntil([&] { return Find("dialogBg1")->isVisible(); }));
    // Proves that the open dialog does animate; without this, coming to rest at the end would say
    // little.
    ASSERT_TRUE(KeepsDrawing());

    // Takes the pointer off whatever it hovers, so that neither a hover effect nor the dialog is
    // left to draw frames.
    Hover(Find("versionText"));
    Ui::SetShown(Find("animGrid"), false);
    EXPECT_TRUE(ComesToRest());
}

namespace
{
using KV5Classes = Scene;
} // namespace

// Classes of the theme that KV5's own window does not use, as another layout would.
TEST_F(KV5Classes, TheSpareClassesPlaceAndColourWhatTheyStyle)
{
    LoadMarkup(R"(Rectangle { width: 940; height: 200; color: "black"
        Panel { anchors.fill: parent
            Panel { Place.at: ({ height: 40, vertical: Place.Top })
                SelectButtonGrid { objectName: "grid"; columns: 3
                    SelectButtonGridCol { objectName: "mark"; Place.column: 1 }
                }
            }
            Header_line {
                objectName: "heading"; text: "Heading"
                Place.at: ({ margin: [0, 50, 0, 0], width: 600, horizontal: Place.Left, vertical: Place.Top })
            }
            GenTextBlock { objectName: "text"; text: "Text"; Place.at: ({ margin: [0, 100, 0, 0], vertical: Place.Top }) }
            GenTextBlockYellow {
                objectName: "accent"; text: "Text"; Place.at: ({ margin: [0, 130, 0, 0], vertical: Place.Top })
            }
        }})",
               QUrl("qrc:/KV5MI/Test.qml"));
    // With the variable set, its value is the folder that receives a picture of the markup, for
    // looking at by eye. The checks are the same either way.
    if (qEnvironmentVariableIsSet("KORVATH_SCREENSHOTS"))
        Draw().save(qEnvironmentVariable("KORVATH_SCREENSHOTS") + "/kv5-spare-classes.png");
    Draw();
    // The grid is centred in 940: (940 - 120) / 2 = 410. Its middle column runs from 450 to 490,
    // and the mark of 30 is centred there at 455.
    EXPECT_EQ(Bounds(Find("grid")), QRectF(410, 31, 120, 2));
    EXPECT_EQ(Bounds(Find("mark")), QRectF(455, 31, 30, 2));
    EXPECT_EQ(Find("mark")->property("color").value<QColor>(), QColor("#f5f5f5"));

    const QQuickItem* heading = Find("heading");
    EXPECT_EQ(Bounds(heading), QRectF(0, 50, 600, 35));
    // The heading's children are taken by position: the text first, then the line.
    const auto headingFont = heading->childItems().at(0)->property("font").value<QFont>();
    EXPECT_EQ(std::pair(headingFont.pixelSize(), headingFont.weight()), std::pair(23, QFont::Black));
    const QRectF line = Bounds(heading->childItems().at(1));
    // The line is inset by 20 on both sides, 600 - 40 = 560, and ends at the heading's lower edge,
    // 50 + 35 = 85.
    EXPECT_EQ(std::tuple(line.left(), line.width(), line.bottom()), std::tuple(20.0, 560.0, 85.0));

    // The two text classes share font and height and differ in colour.
    for (const auto& [name, colour] : {std::pair("text", "#dcdcdc"), {"accent", "#fba536"}})
    {
        const QQuickItem* text = Find(name);
        const auto font = text->property("font").value<QFont>();
        EXPECT_EQ(std::tuple(font.family(), font.pixelSize(), text->height()), std::tuple("DIN Next W1G", 16, 20.0))
            << name;
        EXPECT_EQ(text->property("color").value<QColor>(), QColor(colour)) << name;
    }
}
