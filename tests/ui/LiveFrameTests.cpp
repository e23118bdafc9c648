#include "UILibrary/Controls.h"
#include "UILibrary/items/ForegroundBase.h"
#include "UILibrary/items/ScaledCopy.h"
#include "tests/ui/Scene.h"

#include <QPainter>
#include <QQmlProperty>
#include <QRandomGenerator>
#include <QtTest/qtest_gui.h>

namespace
{
/// Changes some pixels of `frame` to flakes or to nothing, and lists them. A flake may be a shade brighter than its
/// alpha allows, which laying it over a picture must not carry into the next channel.
std::vector<QPoint> Change(QImage& frame, quint32 seed, int count)
{
    std::vector<QPoint> changes;
    QRandomGenerator random(seed);
    for (int pixel = 0; pixel < count; ++pixel)
    {
        const QPoint at(random.bounded(frame.width()), random.bounded(frame.height()));
        const int gray = random.bounded(256);
        frame.setPixel(at, random.bounded(3) == 0 ? 0 : qRgba(gray, gray, gray, 0xfe));
        changes.push_back(at);
    }
    return changes;
}

int LargestDifference(const QImage& one, const QImage& other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
        {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    return largest;
}
/// Follows `frame` from nothing into pixels of the window's, with controls laid over it, and checks them against
/// `copy` (the scaled copy of `frame` laid over `backdrop`) with the controls drawn over it by QPainter.
void ExpectCoveredAsTheRendererWould(const QImage& frame, QSize size, const QImage& backdrop, const QImage& copy)
{
    QImage cover(size, QImage::Format_ARGB32_Premultiplied);
    cover.fill(Qt::transparent);
    QPainter controls(&cover);
    controls.fillRect(QRect(QPoint(), size), QColor(0, 0, 0, 0x66));
    controls.fillRect(QRect(3, 2, size.width() / 2, size.height() / 3), QColor(200, 120, 40, 0xd0));
    controls.fillRect(QRect(size.width() / 2, 0, 5, size.height()), Qt::white);
    controls.end();

    // The window's pixels, a little wider than the copy, hold the last picture drawn into them.
    QImage window(size + QSize(3, 0), QImage::Format_RGB32);
    window.fill(Qt::red);
    const ScaledCopy::Elsewhere into{
        .Pixels = reinterpret_cast<quint32*>(window.bits()), .Stride = window.bytesPerLine() / 4, .Cover = cover};
    QImage growing(frame.size(), frame.format());
    growing.fill(Qt::transparent);
    ScaledCopy followed;
    followed.Follow(growing, size, {}, backdrop, into);
    // In two steps, half of the flakes each.
    std::vector<QPoint> changes;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) != growing.pixel(x, y))
                changes.emplace_back(x, y);
    const auto half = changes.begin() + std::ssize(changes) / 2;
    for (const auto& [from, to] : {std::pair(changes.begin(), half), std::pair(half, changes.end())})
    {
        for (auto pixel = from; pixel != to; ++pixel)
            growing.setPixel(*pixel, frame.pixel(*pixel));
        followed.Follow(growing, size, {.Whole = false, .Pixels = std::span(from, to)}, backdrop, into);
    }
    QImage expected = copy;
    QPainter renderer(&expected);
    renderer.drawImage(0, 0, cover);
    renderer.end();
    EXPECT_EQ(window.copy(QRect(QPoint(), size)), expected) << size.width();
    EXPECT_EQ(window.pixelColor(size.width(), 0), QColor(Qt::red));
    // The changes went into the window; asked for again, the copy's own picture follows them all.
    followed.Follow(frame, size, {.Whole = false}, backdrop);
    EXPECT_EQ(followed.Image(), copy) << size.width();
}
} // namespace

TEST(ScaledCopies, FollowChangesAsIfScaledWholeAndLookAsTheRendererScales)
{
    // Twice the size, a little more, three times, and wide enough that one pixel reaches more than 64.
    for (const QSize size : {QSize(160, 90), QSize(107, 60), QSize(250, 141), QSize(2600, 45)})
    {
        QImage backdrop(size, QImage::Format_RGB32);
        backdrop.fill(QColor("#306090"));
        // A frame of a video beneath may come with changes of the picture.
        QImage otherFrame(size, QImage::Format_RGB32);
        otherFrame.fill(QColor("#904030"));
        for (const QImage& beneath : {QImage(), backdrop})
        {
            QImage frame(80, 45, QImage::Format_ARGB32_Premultiplied);
            frame.fill(Qt::transparent);
            ScaledCopy followed;
            followed.Follow(frame, size, {}, beneath);
            for (quint32 step = 1; step <= 5; ++step)
            {
                const std::vector<QPoint> changes = Change(frame, step, frame.width() * frame.height() / 30);
                followed.Follow(frame, size, {.Whole = false, .Pixels = changes},
                                step == 3 && !beneath.isNull() ? otherFrame : beneath);
            }
            ScaledCopy whole;
            whole.Follow(frame, size, {}, beneath);
            EXPECT_EQ(followed.Image(), whole.Image()) << size.width();
            if (!beneath.isNull())
                ExpectCoveredAsTheRendererWould(frame, size, beneath, whole.Image());

            QImage drawn = beneath.isNull() ? QImage(size, QImage::Format_ARGB32_Premultiplied) : beneath.copy();
            if (beneath.isNull())
                drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(drawn.rect(), frame);
            painter.end();
            // Far beyond that, the renderer weighs its smoothing in coarser steps than the copy.
            if (size.width() <= frame.width() * 4)
            {
                EXPECT_LE(LargestDifference(whole.Image(), drawn), 3) << size.width();
            }
        }
    }
}

using LiveFrames = Scene;

TEST_F(LiveFrames, APictureGivenItsChangesShowsWhatAWholeFrameWouldAndTheControlsAboveItBecomeOnePicture)
{
    LoadMarkup(R"(Item { width: 400; height: 200
        Panel { anchors.fill: parent
            Foreground { objectName: "beneath"; Rectangle { color: "#402060" } }
            Picture { objectName: "snow"; stretch: Picture.Fill }
            Foreground {
                objectName: "above"
                Text { objectName: "caption"; text: "Snow"; color: "white"; font.pixelSize: 40 }
                // Rows of an opaque picture in a list that clips them.
                ListView {
                    x: 20; y: 60; width: 100; height: 80; clip: true; model: 10
                    delegate: Image { width: 90; height: 20; source: "qrc:/KV5MI/Resources/Backgrounds/tx_mainmenu_kv5.jpg" }
                }
            }
        }})");
    QImage frame(200, 100, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    Ui::SetFrame(Find("snow"), frame);
    EXPECT_TRUE(QQmlProperty(Find("above"), "layer.enabled").read().toBool());
    EXPECT_EQ(QQmlProperty(Find("above"), "layer.textureSize").read().toSize(),
              Find("above")->size().toSize() * view.effectiveDevicePixelRatio());
    EXPECT_FALSE(QQmlProperty(Find("beneath"), "layer.enabled").read().toBool());
    // What lies beneath shows through where the kept picture is transparent, also once it is drawn again.
    EXPECT_EQ(Draw().pixelColor(300, 150), QColor("#402060"));
    Find("caption")->setProperty("text", "Snowing");
    EXPECT_EQ(Draw().pixelColor(300, 150), QColor("#402060"));

    // Changes pile up between two frames of the window, and a frame may name a pixel again.
    Draw();
    for (quint32 step = 1; step <= 6; ++step)
    {
        // Few enough that they are not taken for a change of the whole picture.
        std::vector<QPoint> changes = Change(frame, step, 200);
        changes.push_back(changes.front());
        Ui::StoreFrame(Find("snow"), frame, {.Whole = false, .Pixels = changes});
        Find("snow")->update();
        if (step % 2 == 0)
            Draw();
    }
    const QImage followed = Draw();
    Ui::SetFrame(Find("snow"), QImage());
    Draw();
    Ui::SetFrame(Find("snow"), frame);
    EXPECT_EQ(Draw(), followed);
}

TEST_F(LiveFrames, ChangingFramesOverAnOpaquePictureAreDrawnAsOneWithItAndLookAsIfDrawnApart)
{
    LoadMarkup(R"(Item { width: 400; height: 200
        Panel { anchors.fill: parent
            Picture { id: background; objectName: "background"; stretch: Picture.Fill
                      source: "qrc:/KV5MI/Resources/Backgrounds/tx_mainmenu_kv5.jpg" }
            Picture { objectName: "snow"; stretch: Picture.Fill; backdrop: background }
        }})");
    QQuickItem* snow = Find("snow");
    QImage frame(200, 100, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    Ui::SetFrame(snow, frame);
    Draw();
    for (quint32 step = 1; step <= 4; ++step)
    {
        Ui::StoreFrame(snow, frame, {.Whole = false, .Pixels = Change(frame, step, 300)});
        snow->update();
        Draw();
    }
    const QImage together = Draw();
    snow->setProperty("backdrop", QVariant::fromValue<QObject*>(nullptr));
    const QImage apart = Draw();
    EXPECT_LE(LargestDifference(together, apart), 1);

    // Frames that replace the backdrop show beneath, each drawn with the window's next frame, and so does its picture
    // once they end.
    snow->setProperty("backdrop", QVariant::fromValue<QObject*>(Find("background")));
    EXPECT_EQ(Draw(), together);
    QImage video(400, 200, QImage::Format_RGB32);
    for (const QColor colour : {QColor("#204060"), QColor("#604020")})
    {
        video.fill(colour);
        Ui::KeepFrame(Find("background"), video);
        Ui::DrawFrame(Find("background"));
        EXPECT_EQ(Draw().pixelColor(0, 0), colour);
    }
    const QImage overVideo = Draw();
    snow->setProperty("backdrop", QVariant::fromValue<QObject*>(nullptr));
    EXPECT_LE(LargestDifference(Draw(), overVideo), 1);
    snow->setProperty("backdrop", QVariant::fromValue<QObject*>(Find("background")));
    Ui::SetFrame(Find("background"), QImage());
    EXPECT_EQ(Draw(), together);
}

// A shade that darkens the scene beneath the snow is laid over the backdrop with it, so that the controls above are
// drawn into the snow; over a picture and over a video the window looks as if each were drawn apart.
TEST_F(LiveFrames, AShadeBeneathTheSnowIsDrawnAsOneWithItsBackdropAndLooksAsIfDrawnApart)
{
    // The snow falls, and then two frames of a video replace the picture beneath.
    const auto play = [&](bool together) {
        LoadMarkup(QString(R"(Item { width: 400; height: 200
            Panel { anchors.fill: parent
                Picture { id: background; objectName: "background"; stretch: Picture.Fill
                          source: "qrc:/KV5MI/Resources/Backgrounds/tx_mainmenu_kv5.jpg" }
                GradientFill {
                    id: shade
                    from: Qt.point(0, 0); to: Qt.point(1, 0)
                    stops: [[0, "#20281000"], [0.4, "#66281000"], [1, "#66281000"]]
                    Place.margin: [0, 20, 0, 30]
                }
                Picture { objectName: "snow"; stretch: Picture.Fill; %1 }
                Foreground { objectName: "controls"; Text { text: "Snow"; color: "white"; font.pixelSize: 40 } }
            }})")
                       .arg(together ? "backdrop: background; shade: shade" : "")
                       .toUtf8());
        const auto* controls = qobject_cast<ForegroundBase*>(Find("controls"));
        const auto rested = [&] {
            const bool carried = QTest::qWaitFor(
                [&] {
                    Draw();
                    return controls->Carried();
                },
                together ? 3000 : 500);
            EXPECT_EQ(carried, together);
            return Draw();
        };
        QQuickItem* snow = Find("snow");
        QImage frame(200, 100, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        Ui::SetFrame(snow, frame);
        for (quint32 step = 1; step <= 4; ++step)
        {
            Ui::StoreFrame(snow, frame, {.Whole = false, .Pixels = Change(frame, step, 300)});
            snow->update();
            Draw();
        }
        std::vector<QImage> shown{rested()};
        QImage video(400, 200, QImage::Format_RGB32);
        for (const QColor colour : {QColor("#d0c0a0"), QColor("#604020")})
        {
            video.fill(colour);
            Ui::KeepFrame(Find("background"), video);
            Ui::DrawFrame(Find("background"));
            shown.push_back(rested());
        }
        return shown;
    };
    const std::vector<QImage> apart = play(false), together = play(true);
    for (size_t i = 0; i < apart.size(); ++i)
        EXPECT_LE(LargestDifference(together[i], apart[i]), 1) << i;
}

class CarriedControls : public LiveFrames
{
protected:
    void SetUp() override
    {
        LoadMarkup(R"(Item { width: 400; height: 200
            Panel { anchors.fill: parent
                Picture { id: background; objectName: "background"; stretch: Picture.Fill
                          source: "qrc:/KV5MI/Resources/Backgrounds/tx_mainmenu_kv5.jpg" }
                Picture { objectName: "snow"; stretch: Picture.Fill; backdrop: background }
                Foreground {
                    objectName: "controls"
                    Rectangle { color: "#66000000" }
                    Text { objectName: "caption"; text: "Snow"; color: "white"; font.pixelSize: 40 }
                }
                Rectangle { objectName: "above"; visible: false; color: "#80ff0000"; width: 50; height: 50 }
            }})");
        controls = qobject_cast<ForegroundBase*>(Find("controls"));
        ASSERT_TRUE(controls);
    }

    /// Draws frames until the controls have rested and a picture beneath draws them.
    bool Carried()
    {
        return QTest::qWaitFor(
            [&] {
                Draw();
                return controls->Carried();
            },
            3000);
    }

    /// A change of a control shows them on their own again, in the frame that first shows it. Returns that frame.
    QImage Wake()
    {
        Find("caption")->setProperty("text", "Snowing");
        const QImage changed = Draw();
        EXPECT_FALSE(controls->Carried());
        EXPECT_EQ(Draw(), changed);
        Find("caption")->setProperty("text", "Snow");
        Draw();
        return changed;
    }

    /// Lets the snow fall: only what it changes is drawn again.
    QImage Fall(QImage& frame, quint32 seed)
    {
        QQuickItem* snow = Find("snow");
        Ui::StoreFrame(snow, frame, {.Whole = false, .Pixels = Change(frame, seed, 300)});
        snow->update();
        return Draw();
    }

    ForegroundBase* controls = nullptr;
};

TEST_F(CarriedControls, AtRestAreDrawnIntoTheSnowBeneathAndLookAsIfDrawnAbove)
{
    QQuickItem* snow = Find("snow");
    QImage frame(200, 100, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    Ui::SetFrame(snow, frame);
    // The frame in which the controls become one picture of their own shows them already.
    const QImage first = Fall(frame, 1);
    const QImage shownAbove = Draw();
    EXPECT_EQ(first, shownAbove);
    ASSERT_TRUE(Carried());
    EXPECT_EQ(Draw(), shownAbove);

    // The snow goes on falling beneath the controls, and only what it changes is drawn again.
    for (quint32 seed = 2; seed <= 4; ++seed)
        Fall(frame, seed);
    const QImage carried = Draw();
    EXPECT_NE(Wake(), carried);
    EXPECT_EQ(Draw(), carried);

    // Anything else drawn over the snow lets the controls be drawn on their own.
    ASSERT_TRUE(Carried());
    Find("above")->setVisible(true);
    const QImage covered = Draw();
    EXPECT_FALSE(controls->Carried());
    EXPECT_NE(covered, carried);
    Find("above")->setVisible(false);
    ASSERT_TRUE(Carried());
    EXPECT_EQ(Draw(), carried);

    // So they are once the picture that carries them is gone.
    delete snow;
    Draw();
    EXPECT_FALSE(controls->Carried());
    EXPECT_EQ(controls->opacity(), 1);
}

TEST_F(CarriedControls, FadedByTheLayoutShowFadedInTheFirstFrameAndAreCarriedAgainOnceWhole)
{
    QImage frame(200, 100, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    Ui::SetFrame(Find("snow"), frame);
    const QImage whole = Fall(frame, 1);
    ASSERT_TRUE(Carried());

    // The fade is the layout's own, and the snow stands still, so the faded frame lies halfway between the whole
    // controls and none.
    controls->setOpacity(0.5);
    const QImage faded = Draw();
    EXPECT_FALSE(controls->Carried());
    EXPECT_EQ(controls->opacity(), 0.5);
    controls->setOpacity(0);
    const QImage none = Draw();
    EXPECT_NE(none, whole);
    QImage halfway = whole.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < halfway.height(); ++y)
        for (int x = 0; x < halfway.width(); ++x)
        {
            const QRgb a = whole.pixel(x, y);
            const QRgb b = none.pixel(x, y);
            halfway.setPixel(x, y,
                             qRgb((qRed(a) + qRed(b)) / 2, (qGreen(a) + qGreen(b)) / 2, (qBlue(a) + qBlue(b)) / 2));
        }
    EXPECT_LE(LargestDifference(faded.convertToFormat(QImage::Format_ARGB32), halfway), 2);

    // Whole again, they show as they did, and a picture beneath carries them once they rest.
    controls->setOpacity(1);
    EXPECT_EQ(Draw(), whole);
    ASSERT_TRUE(Carried());
    EXPECT_EQ(Draw(), whole);
}

TEST_F(CarriedControls, AtRestAreDrawnIntoAVideoOfTheWindowsSize)
{
    QQuickItem* background = Find("background");
    QImage video(400, 200, QImage::Format_RGB32);
    const auto play = [&](const QColor& colour) {
        video.fill(colour);
        video.setPixelColor(10, 10, Qt::white);
        Ui::KeepFrame(background, video);
        Ui::DrawFrame(background);
        return Draw();
    };
    play("#204060");
    const QImage shownAbove = Draw();
    ASSERT_TRUE(Carried());
    EXPECT_EQ(Draw(), shownAbove);
    const QImage carried = play("#604020");
    EXPECT_NE(carried, shownAbove);
    EXPECT_NE(Wake(), carried);
    EXPECT_EQ(Draw(), carried);
}
