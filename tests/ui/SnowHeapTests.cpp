#include "ModInstallerData/controller/extras/SnowSeason.h"
#include "ModInstallerData/controller/extras/SnowViewModel.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "tests/ui/EditionScene.h"

namespace
{
std::string Describe(const QRectF& rect)
{
    return QString("%1 x %2 at (%3, %4)")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y())
        .toStdString();
}

class SnowHeaps : public EditionScene, public testing::WithParamInterface<GameType>
{
protected:
    SnowHeaps() : EditionScene(Edition::Of(GetParam()).Code) {}

    /// The texts that can be seen, each with what of it a list or a panel that clips it leaves to be seen.
    static void CollectTexts(QQuickItem* item, QRectF clip, std::vector<std::pair<QQuickItem*, QRectF>>& texts)
    {
        if (!item->isVisible() || item->opacity() == 0)
            return;
        if (item->clip())
            clip &= Bounds(item);
        const bool isText =
            item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
        if (isText && !item->property("text").toString().isEmpty() && Bounds(item).intersects(clip))
            texts.emplace_back(item, Bounds(item) & clip);
        for (QQuickItem* child : item->childItems())
            CollectTexts(child, clip, texts);
    }

    /// No ledge's heap, as high as it grows, lies behind a text of the view shown.
    void ExpectTheHeapsToLeaveTheTextsClear(const char* view)
    {
        Draw();
        std::vector<std::pair<QQuickItem*, QRectF>> texts;
        CollectTexts(this->view.rootObject(), Bounds(this->view.rootObject()), texts);
        ASSERT_FALSE(texts.empty());
        // The snow's bitmap is stretched over the whole of what holds it.
        const QRectF snow = Bounds(Find("snow")->parentItem());
        const double scale = snow.width() / SnowViewModel::Width;
        for (const Ledge& ledge : SnowSeason::LedgesOf(GetParam()))
        {
            const QRect inBitmap = ledge.HeapArea();
            const QRectF heap(snow.topLeft() + QPointF(inBitmap.topLeft()) * scale, QSizeF(inBitmap.size()) * scale);
            for (const auto& [text, seen] : texts)
            {
                EXPECT_FALSE(seen.intersects(heap))
                    << view << ": the heap " << Describe(heap) << " and \""
                    << text->property("text").toString().toStdString() << "\", " << Describe(seen);
            }
        }
    }
};
} // namespace

// The snow heaps up on the ledges over the head of the window, up to what each one bears, and no higher than the
// texts there: pale letters cannot be read on snow.
TEST_P(SnowHeaps, LeaveEveryTextClear)
{
    std::vector<ListButton> entries(30);
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].ButtonContent = QString("Package number %1").arg(i);
    packages.SetEntries(entries);
    ExpectTheHeapsToLeaveTheTextsClear("the packages");

    if (!FindAll("selectEditorControls").isEmpty())
    {
        Ui::SetShown(Find("mainControls"), false);
        Ui::SetShown(Find("packageDescription"), false);
        Show({"selectEditorControls"});
        ExpectTheHeapsToLeaveTheTextsClear("the editor choice");
    }
}

INSTANTIATE_TEST_SUITE_P(, SnowHeaps,
                         testing::Values(GameType::KV2, GameType::KV3, GameType::KV4, GameType::KVO, GameType::KV5,
                                         GameType::KVGT, GameType::KV6),
                         [](const auto& row) { return Edition::Of(row.param).Code.toStdString(); });
