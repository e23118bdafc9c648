/*
 * Checks the scene that EditionScene sets up for "KVGT": where its controls lie, how a dialog's
 * text yields to what is shown below it, and how the dialog unfolds and folds. The tests drive the
 * scene by showing items, setting style classes and hovering, then measure bounds and opacities.
 * Animated states are awaited, while bounds are read directly.
 */
#include "tests/ui/EditionScene.h"

namespace
{
class KVGTLayout : public EditionScene
{
protected:
    KVGTLayout() : EditionScene("KVGT") {}
};
} // namespace

TEST_F(KVGTLayout, ControlsLieWhereTheyBelong)
{
    ExpectBounds({
        {"search_input", {30, 90, 560, 50}},
        {"packageDescription", {628, 90, 945, 480}},
        {"rewardsList", {30, 150, 1540, 670}},
        {"buttonEditorBack", {625, 400, 350, 60}},
        {"button_ok", {500, 475, 600, 60}},
        {"button_nok", {500, 540, 600, 60}},
        {"dialog_input", {600, 416, 400, 50}},
        {"progressBar", {748, 487, 104, 104}},
    });
    // The viewer fills its place, whatever the picture's shape, until the controller says otherwise.
    Ui::SetFrame(Find("headerPictureViewer"), QImage(90, 90, QImage::Format_RGB32));
    EXPECT_EQ(Bounds(Find("headerPictureViewer")), QRectF(100, 100, 1400, 700));
    // Index 1 is the second row: it starts one step of 65 below 150, at 215, and ends at 275.
    EXPECT_EQ(Bounds(FindAll("listRow").at(1)), QRectF(26, 150 + 65, 560, 60));
}

TEST_F(KVGTLayout, ADialogsTextEndsAboveWhateverIsShownBelowIt)
{
    Show({"animGrid"});
    Ui::SetShown(Find("dialog_input"), false);
    Ui::SetText(Find("dialog_desc"), "One\nTwo\nThree\nFour");
    // With the input hidden, four lines must reach past its top; otherwise the checks below would
    // hold even if the text never moved.
    EXPECT_GT(Bounds(Find("dialog_desc")).bottom(), Bounds(Find("dialog_input")).top());
    for (const char* name : {"dialog_input", "button_cancel"})
    {
        // Each control is shown alone and hidden again, so that the text is measured against that
        // one only.
        Ui::SetShown(Find(name), true);
        EXPECT_LT(Bounds(Find("dialog_desc")).bottom(), Bounds(Find(name)).top()) << name;
        Ui::SetShown(Find(name), false);
    }
}

TEST_F(KVGTLayout, TheDialogUnfoldsEveryTimeAndThenRests)
{
    const auto bandIs = [this](qreal height, qreal opacity) {
        return Bounds(Find("resizeGrid")).height() == height && Find("fadeGrid")->opacity() == opacity;
    };
    // A row under the pointer pulses for as long as the pointer stays.
    Hover(Find("listRow"));
    ASSERT_TRUE(KeepsDrawing());
    Show({"animGrid"});
    // The pointer has to leave the row first, since its pulse would keep the window drawing and
    // ComesToRest() below would fail.
    Hover(Find("versionText"));
    for (int opening = 0; opening < 2; ++opening)
    {
        // The first pass finds the band folded before any style class is set; the second has to
        // wait for FadeOutAnim to bring it back from 550 to 275.
        EXPECT_TRUE(WaitUntil([&] { return bandIs(275, 0); }));
        Ui::SetStyleClass(Find("animGrid"), "FadeInAnim");
        EXPECT_TRUE(WaitUntil([&] { return bandIs(550, 1); }));
        // Three units beyond the black band above and below, and a hundred inside it on either side.
        EXPECT_EQ(Bounds(Find("dialogRim")), QRectF(400, 272, 800, 356));
        EXPECT_TRUE(ComesToRest());
        Ui::SetStyleClass(Find("animGrid"), "FadeOutAnim");
        // Read without waiting: bg must be gone as soon as the closing class is set, while the
        // band may still be folding.
        EXPECT_EQ(Find("bg")->opacity(), 0);
    }
}

TEST_F(KVGTLayout, ItsScrollBarTakesThePointer)
{
    ExpectTheThumbToReachTheEndAndTheTrackToPage();
}
