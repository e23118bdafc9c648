#include "tests/ui/EditionScene.h"

namespace
{
class KV6Layout : public EditionScene
{
protected:
    KV6Layout() : EditionScene("KV6") {}

    /// Plays the dialog's opening or closing to its end, and then goes back to a moment of it.
    void ShowDialogAt(const QString& styleClass, int milliseconds)
    {
        QQuickItem* dialog = Find("animGrid");
        Ui::SetShown(dialog, true);
        Ui::SetStyleClass(dialog, {});
        Ui::SetStyleClass(dialog, styleClass);
        ASSERT_TRUE(WaitUntil([&] { return dialog->property("elapsed") == 400; }));
        dialog->setProperty("elapsed", milliseconds);
    }

    /// How many pixels of the dialog's box, away from its rim, are not a tile's.
    int UncoveredPixels()
    {
        const QImage picture = Draw().copy(Bounds(Find("dialogBox")).toRect().adjusted(1, 1, -1, -1));
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixel(x, y) != 0xFF131313;
        return count;
    }
};
} // namespace

TEST_F(KV6Layout, ControlsLieWhereTheyBelong)
{
    ExpectBounds({
        {"closeButton", {1540, 8, 50, 50}},
        {"ClearButton", {1135, 8, 50, 50}},
        {"wikiButton", {1385, 8, 50, 50}},
        {"search_input", {25, 110, 560, 50}},
        {"ic", {20, 170, 590, 670}},
        {"dialogBox", {255, 245, 1090, 405}},
        {"WarnIcon", {315, 310, 90, 90}},
        {"dialog_input", {315, 525, 400, 50}},
        {"buttonEditorBack", {550, 230, 500, 70}},
    });
    EXPECT_EQ(Bounds(Find("progressBar")).center(), Bounds(Find("loadingPic1")).center());
    EXPECT_EQ(Bounds(Find("button_nok")).right(), 1285);
}

TEST_F(KV6Layout, TheDialogsTilesLeaveNoSeamAtAnyWindowSize)
{
    // The moments at which the box is whole and bare: before the texts come, and after they have gone.
    for (const auto& [styleClass, moment] : {std::pair("FadeInAnim", 195), std::pair("FadeOutAnim", 210)})
    {
        ShowDialogAt(styleClass, moment);
        for (const QSize size : {QSize(889, 500), {1023, 577}, {1366, 768}, {1600, 900}, {1777, 1001}, {2560, 1080}})
        {
            view.resize(size);
            ASSERT_TRUE(WaitUntil([&] { return view.rootObject()->size() == size; }));
            EXPECT_EQ(UncoveredPixels(), 0) << styleClass << " at a width of " << size.width();
        }
    }
}

TEST_F(KV6Layout, TheDialogIsLaidFromItsTopLeftAndTakenUpFromItsTopRight)
{
    const auto coveredCorners = [this] {
        const QImage picture = Draw();
        QString corners;
        for (const QPoint corner : {QPoint(260, 260), {1340, 260}, {260, 630}, {1340, 630}})
            corners += picture.pixel(corner) == 0xFF131313 ? '#' : '.';
        return corners;
    };
    const std::tuple<QString, int, QString> cases[] = {
        {"FadeInAnim", 35, "#..."},   {"FadeInAnim", 135, "###."},  {"FadeOutAnim", 235, "#.##"},
        {"FadeOutAnim", 315, "..#."}, {"FadeOutAnim", 375, "...."},
    };
    for (const auto& [styleClass, moment, corners] : cases)
    {
        ShowDialogAt(styleClass, moment);
        EXPECT_EQ(coveredCorners(), corners) << moment;
    }
}

TEST_F(KV6Layout, OnlyTheSpinnerKeepsTheWindowDrawing)
{
    // Nothing of the main view moves for ever, not even under the pointer: a short caption does not slide.
    for (const char* name : {"listRow", "closeButton", "search_input"})
    {
        Hover(Find(name));
        EXPECT_TRUE(ComesToRest()) << name;
    }

    Show({"loadingPic1"});
    ShowDialogAt("FadeInAnim", 400);
    ASSERT_TRUE(KeepsDrawing());

    Ui::SetShown(Find("loadingPic1"), false);
    EXPECT_TRUE(ComesToRest());
}

TEST_F(KV6Layout, ItsScrollBarTakesThePointer)
{
    ExpectTheThumbToReachTheEndAndTheTrackToPage();
}
