/*
 * Checks the KV3 layout: where its controls lie, how its dialog fades in and out, and how the
 * bands behind list rows are sized. The dialog is driven by setting a style class on animGrid and
 * is then followed by noting which of its parts have any opacity.
 */
#include "tests/ui/EditionScene.h"

namespace
{
class KV3Layout : public EditionScene
{
protected:
    KV3Layout() : EditionScene("KV3") {}

    /// The parts of the dialog that are not wholly transparent.
    QString DialogParts()
    {
        QStringList parts;
        // The names come in the order of the children, which the expected strings depend on; with
        // every part transparent the result is empty.
        for (const QQuickItem* part : Find("dialog")->childItems())
        {
            if (part->opacity() > 0)
                parts << part->objectName();
        }
        return parts.join(' ');
    }
};
} // namespace

TEST_F(KV3Layout, ControlsLieWhereTheyBelong)
{
    ExpectBounds({
        {"closeButton", {1525, 20, 45, 45}},
        {"ClearButton", {1125, 20, 45, 45}},
        {"wikiButton", {1375, 20, 45, 45}},
        {"dialog_input", {835, 485, 580, 40}},
        {"button_ok", {835, 535, 150, 45}},
        {"button_nok", {1025, 535, 150, 45}},
        {"btf1", {615, 325, 210, 250}},
    });
    EXPECT_EQ(Bounds(FindAll("listRow").at(1)), QRectF(26, 190, 560, 45));

    Ui::SetText(Find("button_ok"), "A caption that is far too long for its place");
    // The caption must not widen the button past the 1025 at which its neighbour begins.
    EXPECT_LT(Bounds(Find("button_ok")).right(), Bounds(Find("button_nok")).left());
}

TEST_F(KV3Layout, TheDialogIsBuiltUpAndTakenDownEveryTimeAndThenDrawsNoFrames)
{
    QQuickItem* dialog = Find("animGrid");
    // The second round shows that closing puts every part back to where an opening starts.
    for (int showing = 0; showing < 2; ++showing)
    {
        Show({"animGrid", "loadingPic1", "loadingPic2", "loadingPic3"});
        Ui::SetStyleClass(dialog, "FadeInAnim");
        EXPECT_EQ(DialogParts(), "bg_anim_1");
        EXPECT_TRUE(WaitUntil([&] { return DialogParts() == "bg_glow1 bg_glow2 bg_glow3 bg btf1 btf2 mainGridD"; }));

        Ui::SetStyleClass(dialog, "FadeOutAnim");
        // Right after the change of class the background is still opaque, so the closing fades out
        // from the full picture.
        EXPECT_EQ(Find("bg")->opacity(), 1);
        EXPECT_TRUE(WaitUntil([&] { return DialogParts().isEmpty(); }));
        Ui::SetShown(dialog, false);
        EXPECT_TRUE(ComesToRest());
    }
}

TEST_F(KV3Layout, TheBandBehindADarkCaptionCoversItsWholeRow)
{
    ShowAnOptionAndEachRowState();
    QQuickItem* option = Find("packageOption0");
    ASSERT_EQ(Bounds(option).size(), QSizeF(935, 40));
    Hover(option);
    EXPECT_EQ(Bounds(Find("btnbg", option)), Bounds(option));

    const QList<QQuickItem*> rows = FindAll("listRow", Find("ic"));
    // The pointer rests on the plain row; the marked and the disabled row have bands of their own
    // names.
    Hover(rows.at(2));
    for (const auto& [row, band] : {std::pair{0, "btnbge"}, {1, "btnbgd"}, {2, "btnbg"}})
    {
        // Pins the row's size first, since the band is compared with the row and not with fixed
        // numbers.
        ASSERT_EQ(Bounds(rows.at(row)).size(), QSizeF(560, 45));
        EXPECT_EQ(Bounds(Find(band, rows.at(row))), Bounds(rows.at(row))) << band;
    }
}
