#include "tests/ui/EditionScene.h"

#include <QtTest/qtest_gui.h>

namespace
{
/// The editions whose scroll bar draws its own thumb: a strip beside the list in KV3, a knob on a pen line in KV2.
class ScrollThumb : public EditionScene, public testing::WithParamInterface<const char*>
{
protected:
    ScrollThumb() : EditionScene(GetParam()) {}

    /// Drags the thumb by its middle, `distance` down.
    void Drag(qreal distance)
    {
        const QQuickItem* bar = Find("scrollBar", Find("ic"));
        const QRectF track = Bounds(bar);
        const qreal middle = bar->property("thumbY").toReal() + bar->property("thumbHeight").toReal() / 2;
        const QPoint from(qRound(track.center().x()), qRound(track.top() + middle));
        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        QTest::mouseMove(&view, from + QPoint(0, qRound(distance)));
        QTest::mouseRelease(&view, Qt::LeftButton, {}, from + QPoint(0, qRound(distance)));
        Draw();
    }

    /// The rows in sight, by their bounds, from the top.
    QList<QRectF> Rows()
    {
        QList<QRectF> rows;
        for (const QQuickItem* row : FindAll("listRow", Find("ic")))
        {
            if (row->isVisible())
                rows << Bounds(row);
        }
        std::ranges::sort(rows, {}, &QRectF::top);
        return rows;
    }
};

TEST_P(ScrollThumb, DragsTheListToItsEndAndBack)
{
    const QRectF list = Bounds(Find("ic"));
    const QList<QRectF> first = Rows();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.first().top(), list.top());

    Drag(list.height());
    const QList<QRectF> last = Rows();
    ASSERT_FALSE(last.isEmpty());
    EXPECT_EQ(last.last().bottom(), list.bottom());
    EXPECT_GT(last.size(), 1);

    Drag(-list.height());
    EXPECT_EQ(Rows(), first);
}

INSTANTIATE_TEST_SUITE_P(, ScrollThumb, testing::Values("KV3", "KV2"),
                         [](const auto& row) { return std::string(row.param); });
} // namespace
