#include "tests/ui/EditionScene.h"

namespace
{
class KV2Layout : public EditionScene
{
protected:
    KV2Layout() : EditionScene("KV2") {}

    void OpenDialog()
    {
        Show({"animGrid"});
        Ui::SetStyleClass(Find("animGrid"), "FadeInAnim");
        EXPECT_FALSE(Find("button_ok")->isEnabled());
        ASSERT_TRUE(WaitUntil([&] { return Find("dialog_desc")->opacity() == 1; }));
    }
};
} // namespace

TEST_F(KV2Layout, ControlsLieWhereTheyBelong)
{
    ExpectBounds({
        {"button_pack", {10, 865, 300, 30}},
        {"button_ip_apply", {10, 860, 300, 30}},
        {"closeButton", {1525, 20, 45, 45}},
        {"ClearButton", {1125, 20, 45, 45}},
        {"wikiButton", {1375, 20, 45, 45}},
        {"packageDescription", {820, 127, 640, 470}},
        {"ic", {150, 230, 590, 610}},
        {"dialog_input", {520, 500, 560, 40}},
        {"button_nok", {803, 650, 250, 30}},
    });
}

TEST_F(KV2Layout, ALongMessageIsShownWholeAboveTheButtons)
{
    OpenDialog();
    QQuickItem* message = Find("dialog_desc");
    Ui::SetText(message, QString("The archive could not be written. ").repeated(25));
    Draw();
    EXPECT_FALSE(message->property("truncated").toBool());
    EXPECT_LT(Bounds(message).top() + message->property("contentHeight").toReal(), Bounds(Find("button_ok")).top());
}

TEST_F(KV2Layout, AClosingDialogIsGoneAtOnceButStillTakesThePointer)
{
    OpenDialog();
    QSignalSpy clicked(Find("button_pack"), SIGNAL(clicked()));
    Ui::SetStyleClass(Find("animGrid"), "FadeOutAnim");
    EXPECT_FALSE(Find("dialog")->isVisible());
    Click(Find("button_pack"));
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_TRUE(ComesToRest());
}

TEST_F(KV2Layout, TheBlackDropHintLiesOnPaperThatThePictureViewerDoesNotShow)
{
    const auto lightness = [&] { return Draw().pixelColor(130, 450).lightness(); };
    Show({"headerPictureViewerBg"});
    EXPECT_LT(lightness(), 100);
    Show({"packageInstallText"});
    EXPECT_GT(lightness(), 150);
}

TEST_F(KV2Layout, TheHoverAndStateLinesHaveTheirOwnSizeWhateverTheirPictures)
{
    ShowAnOptionAndEachRowState();
    QQuickItem* option = Find("packageOption0");
    Hover(option);
    // The line reaches 10 to the left of the option row, and is centred about it from top to bottom.
    EXPECT_EQ(Bounds(Find("btnbg", option)), Bounds(option).adjusted(-10, -23, 0, 22));

    const QList<QQuickItem*> rows = FindAll("listRow", Find("ic"));
    Hover(rows.at(2));
    for (const auto& [row, line] : {std::pair{0, "btnbge"}, {1, "btnbgd"}, {2, "btnbg"}})
    {
        // 700 x 90, centred in what the margin of 100 on the left leaves of the 560 x 40 row.
        const QRectF bounds = Bounds(rows.at(row));
        EXPECT_EQ(Bounds(Find(line, rows.at(row))), QRectF(bounds.x() - 20, bounds.y() - 25, 700, 90)) << line;
    }
}
