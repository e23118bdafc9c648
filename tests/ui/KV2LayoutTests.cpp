#include "ModInstallerData/controller/extras/SnowSeason.h"
#include "ModInstallerData/controller/extras/SnowViewModel.h"
#include "tests/ui/EditionScene.h"

#include <functional>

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

// The snow heaps up on its ledge across the head of the page. The page has a cord there for it to lie on, and the logo
// hangs from the cord, below the heap.
TEST_F(KV2Layout, TheSnowsLedgeLiesOnACordWithTheLogoBelowIt)
{
    // The snow's bitmap is stretched over the whole grid.
    const QRectF snow = Bounds(Find("mainGrid"));
    const QRect inBitmap = SnowSeason::LedgesOf(GameType::KV2).at(0).Area();
    const double scale = snow.width() / SnowViewModel::Width;
    const QRect ledge =
        QRectF(snow.topLeft() + QPointF(inBitmap.topLeft()) * scale, QSizeF(inBitmap.size()) * scale).toAlignedRect();
    // Where the heap is deepest, over the middle fifth of the ledge, as high as it grows in a minute.
    const int fifth = ledge.width() / 5;
    const QRect underTheHeap(ledge.left() + 2 * fifth, ledge.top() - 30, fifth, 28);

    const QImage page = Draw();
    const auto share = [&](const QRect& area, const std::function<bool(int)>& holds) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += holds(qGray(page.pixel(x, y)));
        return static_cast<double>(count) / (area.width() * area.height());
    };
    // All of it but where a strip of tape crosses the cord.
    EXPECT_GT(share(ledge, [](int gray) { return gray < 80; }), 0.9) << "the cord under the ledge";
    EXPECT_EQ(share(underTheHeap, [](int gray) { return gray > 150; }), 1.0) << "bare paper above the cord";
}
