/*
 * Checks the scene that EditionScene sets up for "KVO": the places of its rows and controls, the
 * exchange of main screen and dialog, and the hint that appears over a hovered button. List
 * entries are supplied before rows are measured, and fades are awaited through opacities before
 * anything that depends on them is checked.
 */
#include "tests/ui/EditionScene.h"

namespace
{
class KVOLayout : public EditionScene
{
protected:
    KVOLayout() : EditionScene("KVO") {}
};
} // namespace

TEST_F(KVOLayout, ControlsLieWhereTheyBelong)
{
    std::vector<ListButton> entries(3);
    // One header above two plain entries, so that both row heights occur in the list.
    entries[0].ButtonStyle = "ListButtonHeader";
    packages.SetEntries(entries);
    Draw();

    QList<QRectF> rows;
    for (const QQuickItem* row : FindAll("listRow"))
        rows.append(Bounds(row));
    // The header is 60 high and the others 40, with 5 between them: 145 + 60 + 5 = 210, then 210 +
    // 40 + 5 = 255.
    EXPECT_EQ(rows, (QList<QRectF>{{26, 145, 560, 60}, {26, 210, 560, 40}, {26, 255, 560, 40}}));
    EXPECT_EQ(Bounds(Find("scrollBar", Find("ic"))), QRectF(588, 145, 18, 685));
    ExpectBounds({
        {"search_input", {30, 90, 560, 40}},
        {"dialog_input", {600, 485, 400, 40}},
        {"loadingPic2", {735, 525, 120, 120}},
    });
    EXPECT_EQ(Bounds(Find("progressBar")).center(), QPointF(1070, 675));
    EXPECT_NEAR(Bounds(Find("button_run")).center().x(), 1392.5, 1);
}

TEST_F(KVOLayout, ADialogTakesThePlaceOfTheMainScreenUntilItCloses)
{
    // The first opacity runs against the other two: {0, 1, 1} with the dialog open, {1, 0, 0} once
    // it has closed.
    const auto opacities = [this] {
        return QList{Find("dialogFadeGrid")->opacity(), Find("fadeGrid")->opacity(),
                     Find("dialog_desc")->parentItem()->opacity()};
    };

    Show({"animGrid", "loadingPic1", "loadingPic2"});
    Ui::SetStyleClass(Find("parentGrid"), "FadeInAnim");
    EXPECT_TRUE(WaitUntil([&] { return opacities() == QList<qreal>{0, 1, 1}; }));

    Ui::SetStyleClass(Find("parentGrid"), "FadeOutAnim");
    EXPECT_TRUE(WaitUntil([&] { return opacities() == QList<qreal>{1, 0, 0}; }));

    // Both loading pictures are still set to be shown, so hiding animGrid alone has to be enough
    // to stop the drawing.
    Ui::SetShown(Find("animGrid"), false);
    EXPECT_TRUE(ComesToRest());
}

TEST_F(KVOLayout, AButtonShowsItsKeyWhileThePointerRestsOnIt)
{
    Hover(Find("button_pack"));
    EXPECT_TRUE(WaitUntil([&] { return Find("toptxt")->opacity() == 1; }));
    EXPECT_EQ(Bounds(Find("toptxt")).topLeft(), Bounds(Find("button_pack")).topLeft() - QPointF(20, 60));

    Hover(Find("versionText"));
    // The first hint must be gone before the next hover, or the wait for the second one could be
    // met by the old one.
    EXPECT_TRUE(WaitUntil([&] { return FindAll("toptxt").isEmpty(); }));

    // CONTINUE stands at the window's right edge, and its hint moves left as far as it has to.
    Ui::SetShown(Find("mainControls"), false);
    Show({"firstRunControls"});
    const QRectF button = Bounds(Find("button_fi_continue"));
    ASSERT_GT(button.right(), 1550);
    Hover(Find("button_fi_continue"));
    // The list is tested first, so that the opacity is read only once a hint exists.
    ASSERT_TRUE(WaitUntil([&] { return !FindAll("toptxt").isEmpty() && Find("toptxt")->opacity() == 1; }));
    const QRectF hint = Bounds(Find("toptxt"));
    EXPECT_EQ(hint.right(), 1600);
    // The usual offset of 20 would put the hint past 1600, so it ends there and starts further
    // left; its height above the button stays 60.
    EXPECT_LT(hint.left(), button.left() - 20);
    EXPECT_EQ(hint.top(), button.top() - 60);
}
