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
    // The column help wraps a long text between its margins.
    Ui::SetText(Find("editorListColumnDesc"), QString("Damage per shot ").repeated(40));
    const QRectF help = Bounds(Find("editorListColumnDesc"));
    EXPECT_EQ((QList{help.top(), help.right()}), (QList<qreal>{110, 1560}));
    EXPECT_GE(help.left(), 500);
    EXPECT_LT(help.left(), 600) << "A line ends less than a word from the left margin.";
    Ui::SetFrame(Find("headerPictureViewer"), QImage(90, 90, QImage::Format_RGB32));
    EXPECT_EQ(Bounds(Find("headerPictureViewer")), QRectF(100, 100, 1400, 700));
    EXPECT_EQ(Bounds(Find("progressBar")).center(), Bounds(Find("loadingPic1")).center());
    EXPECT_EQ(Bounds(Find("button_nok")).right(), 1285);
}

TEST_F(KV6Layout, TheDialogsTilesLeaveNoSeamAtAnyWindowSize)
{
    // The moment at which the box is whole and bare: before the texts come.
    ShowDialogAt("FadeInAnim", 195);
    for (const QSize size : {QSize(889, 500), {1023, 577}, {1366, 768}, {1600, 900}, {1777, 1001}, {2560, 1080}})
    {
        view.resize(size);
        ASSERT_TRUE(WaitUntil([&] { return view.rootObject()->size() == size; }));
        EXPECT_EQ(UncoveredPixels(), 0) << "at a width of " << size.width();
    }
}

TEST_F(KV6Layout, TheBoxIsLaidFromItsTopLeftAndGoesAtOnceWhenClosingWhereItsTilesFlashInTurn)
{
    // The box's corners, and whether the line pictures at its top and bottom show.
    const auto shown = [this] {
        const QImage picture = Draw();
        QString corners;
        for (const QPoint corner : {QPoint(260, 260), {1340, 260}, {260, 630}, {1340, 630}})
            corners += picture.pixel(corner) == 0xFF131313 ? '#' : '.';
        for (const char* line : {"AnimPicTop", "AnimPicBottom"})
            corners += Find(line)->opacity() == 1 ? 'T' : Find(line)->opacity() == 0 ? '-' : '~';
        return corners;
    };
    const std::tuple<QString, int, QString> cases[] = {
        {"FadeInAnim", 35, "#...--"},   {"FadeInAnim", 135, "###.T-"},  {"FadeInAnim", 195, "####TT"},
        {"FadeOutAnim", 0, "....--"},   {"FadeOutAnim", 210, "....--"}, {"FadeOutAnim", 220, ".#..T-"},
        {"FadeOutAnim", 225, "....~-"}, {"FadeOutAnim", 280, "#...--"}, {"FadeOutAnim", 300, "...#--"},
        {"FadeOutAnim", 340, "....-T"}, {"FadeOutAnim", 360, "..#.--"}, {"FadeOutAnim", 375, "....--"},
    };
    for (const auto& [styleClass, moment, expected] : cases)
    {
        ShowDialogAt(styleClass, moment);
        EXPECT_EQ(shown(), expected) << styleClass.toStdString() << " at " << moment;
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
