/*
 * Checks the KV4 layout: where its controls lie, which item gets a click where two overlap, and
 * when its animations start and stop. The animation tests wait for a state to be reached and then
 * ask that the window stop drawing, so an animation left running fails them.
 */
#include "tests/ui/EditionScene.h"

#include <QtTest/qtest_gui.h>

namespace
{
class KV4Layout : public EditionScene
{
protected:
    KV4Layout() : EditionScene("KV4") {}
};
} // namespace

TEST_F(KV4Layout, ControlsLieWhereTheyBelong)
{
    Show({"animGrid", "loadingPic1", "ScriptLoading", "progressBar"});
    // The progress bar and the picture share the centre (800, 575): 738 + 62 and 755 + 45 both
    // make 800.
    ExpectBounds({
        {"search_input", {30, 90, 560, 45}},
        {"ic", {26, 145, 580, 685}},
        {"loadingPic1", {755, 530, 90, 90}},
        {"progressBar", {738, 513, 124, 124}},
        {"ScriptLoading", {725, 460, 150, 75}},
        {"dialog_input", {600, 485, 400, 50}},
    });
    EXPECT_EQ(Bounds(FindAll("listRow").at(1)), QRectF(26, 195, 560, 45));
    EXPECT_EQ(Bounds(Find("button_run")).height(), 100);
}

TEST_F(KV4Layout, ATallButtonLeavesThePointerToTheListAboveIt)
{
    Ui::SetModel(Find("savesList"), &packages);
    Ui::SetShown(Find("mainControls"), false);
    Show({"savesControls"});
    QSignalSpy rowClicked(Find("savesList"), SIGNAL(rowClicked(QString)));
    QSignalSpy buttonClicked(Find("button_sadd"), SIGNAL(clicked()));

    const QPoint overlap(200, 828);
    // Makes sure the point still lies on the button; otherwise the first click would prove
    // nothing.
    ASSERT_TRUE(Bounds(Find("button_sadd")).contains(overlap));
    QTest::mouseClick(&view, Qt::LeftButton, {}, overlap);
    // Further down the button gets the click, so each spy must end with exactly one.
    QTest::mouseClick(&view, Qt::LeftButton, {}, {200, 885});
    EXPECT_EQ(rowClicked.size(), 1);
    EXPECT_EQ(buttonClicked.size(), 1);
}

TEST_F(KV4Layout, AClickedButtonShimmersUntilThePointerLeaves)
{
    for (const char* name : {"closeButton", "button_run"})
    {
        Hover(Find(name));
        Click(Find(name));
        EXPECT_TRUE(KeepsDrawing()) << name;
        // Moving the pointer to another item is what ends the shimmer.
        Hover(Find("versionText"));
        EXPECT_TRUE(ComesToRest()) << name;
    }
    EXPECT_EQ(Find("btnbackground", Find("button_run"))->property("color"), QColor("#88000000"));
}

TEST_F(KV4Layout, TheDialogsBarsGrowEachTimeItOpens)
{
    Show({"animGrid", "loadingPic1"});
    struct Step
    {
        const char* StyleClass;
        // How far the top of resizeGrid2 stands above 900: 200 puts it at 700, and 0 at the bottom
        // edge.
        int Bar;
        qreal Opacity;
    };
    // Each step starts from the end of the one before, so the third shows that the bars grow again
    // after a closing.
    for (const Step& step : {Step{"FadeInAnim", 200, 1}, {"FadeOutAnim", 0, 0}, {"FadeInAnim", 200, 1}})
    {
        Ui::SetStyleClass(Find("animGrid"), step.StyleClass);
        EXPECT_TRUE(WaitUntil([&] {
            return Bounds(Find("resizeGrid2")).top() == 900 - step.Bar && Find("fadeGrid")->opacity() == step.Opacity;
        })) << step.StyleClass;
    }

    Ui::SetShown(Find("animGrid"), false);
    EXPECT_TRUE(ComesToRest());
}
