/*
 * Loads an edition's main window and gives its tests shared steps: comparing bounds, telling
 * whether frames are still drawn, and filling the lists. The constructor binds the package list to
 * a model that the fixture owns, so a later SetEntries changes the rows without binding again.
 * Frames are counted through the window's afterAnimating signal.
 */
#include "tests/ui/EditionScene.h"

#include <QtTest/qtest_gui.h>

EditionScene::EditionScene(const QString& code)
{
    Load(QUrl("qrc:/" + code + "MI/MainWindow.qml"));
    packages.SetEntries(std::vector<ListButton>(30));
    Ui::SetModel(Find("ic"), &packages);
    Show({"mainControls", "mainControlsMain"});
}

void EditionScene::ExpectBounds(const std::vector<std::pair<const char*, QRectF>>& cases)
{
    for (const auto& [name, bounds] : cases)
        EXPECT_EQ(Bounds(Find(name)), bounds) << name;
}

bool EditionScene::ComesToRest()
{
    QSignalSpy frames(&view, &QQuickWindow::afterAnimating);
    // wait returns true as soon as a frame comes, so the condition holds once 500 ms have gone by
    // without one.
    return WaitUntil([&] { return !frames.wait(500); });
}

bool EditionScene::KeepsDrawing()
{
    const QSignalSpy frames(&view, &QQuickWindow::afterAnimating);
    // Counts from the making of the spy, so at least 11 new frames are needed; a single repaint is
    // not enough.
    return WaitUntil([&] { return frames.size() > 10; });
}

void EditionScene::ExpectTheThumbToReachTheEndAndTheTrackToPage()
{
    std::vector<ListButton> entries(2000);
    for (int i = 0; i < 2000; ++i)
        entries[i].ButtonContent = entries[i].ButtonID = QString::number(i);
    packages.SetEntries(entries);
    Draw();
    const auto shows = [this](const QString& id) {
        // A hidden row yields a null string, which matches no id, so it does not count as shown.
        return std::ranges::count(FindAll("listRow", Find("ic")), id,
                                  [](QQuickItem* row) { return row->isVisible() ? Ui::Tag(row) : QString(); }) > 0;
    };
    ASSERT_TRUE(shows("0") && !shows("1999"));

    const QQuickItem* bar = Find("scrollBar", Find("ic"));
    const QRectF track = Bounds(bar);
    // The middle of the thumb while the list stands at its top.
    const QPoint thumb(int(track.center().x()), int(track.top() + bar->property("thumbHeight").toReal() / 2));
    QTest::mousePress(&view, Qt::LeftButton, {}, thumb);
    // A whole track's height is further than the thumb can go, so the drag must stop at the end.
    QTest::mouseMove(&view, thumb + QPoint(0, int(track.height())));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, thumb + QPoint(0, int(track.height())));
    Draw();
    EXPECT_TRUE(shows("1999"));

    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(thumb.x(), int(track.top()) + 2));
    Draw();
    EXPECT_FALSE(shows("1999"));
}

void EditionScene::ShowAnOptionAndEachRowState()
{
    options.SetRows({{"Difficulty", "Hard", 3, 1}});
    Ui::SetModel(Find("internalOptionsList"), &options);
    Ui::SetShown(Find("packageOptionScrollView"), true);
    std::vector<ListButton> entries(3);
    // The third entry keeps its default state, which gives callers rows 0, 1 and 2 as marked,
    // disabled and plain.
    entries[0].ButtonState = ListButton::State::Marked;
    entries[1].ButtonState = ListButton::State::Disabled;
    packages.SetEntries(entries);
    Draw();
}
