/*
 * Checks the thin scroll bar by the pixels it paints and by where a drag of its thumb leaves the
 * rows.
 */
#include "tests/ui/EditionScene.h"

#include <QtTest/qtest_gui.h>

namespace
{
struct Look
{
    const char* Edition;
    QColor Thumb;
};

/// These editions draw a scroll bar as a strip 5 wide in the middle of the 18 that the bar takes.
class ThinScrollBar : public EditionScene, public testing::WithParamInterface<Look>
{
protected:
    ThinScrollBar() : EditionScene(GetParam().Edition) {}
};

TEST_P(ThinScrollBar, ShowsItsThumbInTheMiddleAndDragsTheListToItsEnd)
{
    QQuickItem* list = Find("ic");
    const QRectF bar = Bounds(Find("scrollBar", list));
    EXPECT_EQ(bar, QRectF(588, 145, 18, 685));

    const QPoint thumb(bar.center().x(), bar.top() + 20);
    const QImage shown = Draw();
    EXPECT_EQ(shown.pixelColor(thumb), GetParam().Thumb);
    // The strip reaches 2.5 to each side of the middle and the bar 9, so 4 aside is still on the
    // bar but off the thumb.
    for (const int aside : {-4, 4})
        EXPECT_NE(shown.pixelColor(thumb + QPoint(aside, 0)), GetParam().Thumb) << aside;

    QTest::mousePress(&view, Qt::LeftButton, {}, thumb);
    // The bar is 685 high, so 700 carries the pointer past its end wherever the thumb was taken.
    QTest::mouseMove(&view, thumb + QPoint(0, 700));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, thumb + QPoint(0, 700));
    Draw();
    // At the end of the list the lowest row stops exactly at the bar's bottom.
    qreal lowest = 0;
    for (const QQuickItem* row : FindAll("listRow", list))
        lowest = std::max(lowest, Bounds(row).bottom());
    EXPECT_EQ(lowest, bar.bottom());
}

INSTANTIATE_TEST_SUITE_P(, ThinScrollBar, testing::Values(Look{"KV4", Qt::white}, Look{"KVO", QColor("#d78428")}),
                         [](const auto& row) { return std::string(row.param.Edition); });
} // namespace
