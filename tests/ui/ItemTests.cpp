/*
 * Tries the QML items and the drawing helpers on small pieces of markup, without an edition's
 * window. The item tests load markup through the Scene fixture, change properties and read bounds
 * or pixels back. The plain tests call the picture, arc and caption helpers directly. Results that
 * come from a running animation are waited for rather than read at once.
 */
#include "UILibrary/Controls.h"
#include "UILibrary/items/Images.h"
#include "UILibrary/items/Picture.h"
#include "UILibrary/items/ProgressArc.h"
#include "UILibrary/items/TextForms.h"
#include "tests/support/Printers.h"
#include "tests/support/Waiting.h"
#include "tests/ui/Scene.h"

#include <QPainterPath>
#include <QUrl>

#include <future>

using Items = Scene;

TEST_F(Items, APanelPlacesItsChildrenByMarginAndAlignment)
{
    // Margins run left, top, right, bottom, and a single number stands for all four. In 400 x 200
    // the first case leaves 400 - 10 - 30 = 360 by 200 - 20 - 40 = 140. A fixed size is centred in
    // the room left: 100 + (300 - 100) / 2 = 200. An aligned child takes its implicit size, but no
    // more than the room, so the last one is 20 wide and not 40.
    const std::vector<std::pair<QByteArray, QRectF>> cases = {
        {"margin: [10, 20, 30, 40]", {10, 20, 360, 140}},
        {"margin: [100, 0, 0, 0], width: 100, height: 50", {200, 75, 100, 50}},
        {"margin: [-200, 0, 0, 0], width: 100", {50, 0, 100, 200}},
        {"width: 600", {-100, 0, 600, 200}},
        {"margin: [0, 20, 30, 0], horizontal: Place.Right, vertical: Place.Top", {330, 20, 40, 10}},
        {"margin: [5], horizontal: Place.Left, vertical: Place.Bottom", {5, 185, 40, 10}},
        {"margin: [380, 0, 0, 0], horizontal: Place.Left", {380, 0, 20, 200}},
    };
    QByteArray children;
    for (const auto& [place, bounds] : cases)
        children +=
            "Item { objectName: 'child'; implicitWidth: 40; implicitHeight: 10; Place.at: ({" + place + "}) }\n";
    LoadMarkup("Item { width: 400; height: 200; Panel { anchors.fill: parent\n" + children + "}}");

    // The children share one name, so they are matched to their cases by the order in which they
    // were declared.
    const QList<QQuickItem*> placed = FindAll("child");
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Bounds(placed.at(i)), cases[i].second) << cases[i].first.toStdString();
}

TEST_F(Items, AStackFollowsTheSizeAndPresenceOfItsChildren)
{
    LoadMarkup(R"(Item { width: 400; height: 100
        Panel { anchors.fill: parent; columns: 2
            Panel { objectName: "stack"; stack: Panel.Horizontal; Place.column: 1; Place.horizontal: Place.Right
                Item { objectName: "first"; implicitWidth: 30 }
                Item { objectName: "second"; implicitWidth: 50; Place.margin: [5, 0, 0, 0] }
            }
        }})");
    // Column 1 covers 200 to 400. The stack is 30 + 5 + 50 = 85 wide and sits at the right, so it
    // starts at 315.
    EXPECT_EQ(Bounds(Find("stack")), QRectF(315, 0, 85, 100));

    Find("second")->setImplicitWidth(70);
    EXPECT_EQ(Bounds(Find("first")).left(), 295);

    Ui::SetShown(Find("first"), false);
    // A hidden child gives up its room, but the margin of the other one still counts: 5 + 70 = 75.
    EXPECT_EQ(Bounds(Find("stack")), QRectF(325, 0, 75, 100));
}

TEST_F(Items, WhatChangesTheSizeOfAChildPlacesItAgain)
{
    // tx_list_row is 836 x 51: at its own proportions it does not fill a 209 x 60 room.
    LoadMarkup(R"(Item { width: 1200; height: 100
        Panel { anchors.fill: parent
            Panel { Place.at: ({ margin: [0, 40, 991, 0], horizontal: Place.Left, vertical: Place.Top })
                Picture { objectName: "picture"; source: "KV3MI/Resources/Textures/tx_list_row.png" }
            }
        }})");
    QQuickItem* picture = Find("picture");
    // The margins leave 1200 - 991 = 209 by 60. At a quarter of its size the picture is 209 x
    // 12.75, which is rounded to 13.
    EXPECT_EQ(Bounds(picture), QRectF(0, 40, 209, 13));
    picture->setProperty("stretch", QVariant::fromValue(Picture::Fill));
    EXPECT_EQ(Bounds(picture), QRectF(0, 40, 209, 60)) << "the panel around it asks for more room";
    picture->setProperty("stretch", QVariant::fromValue(Picture::Uniform));
    EXPECT_EQ(Bounds(picture), QRectF(0, 40, 209, 13));
    picture->setProperty("source", "KV3MI/Resources/Textures/tx_arrow_kv3.png");
    EXPECT_EQ(Bounds(picture), QRectF(0, 40, 60, 60));
}

TEST_F(Items, KeyframesHoldTheirEndAndThenReturnToRest)
{
    LoadMarkup(R"(Item { width: 10; height: 10
        Item { id: dot; objectName: "dot"; x: 3; Keyframes on x { when: dot.enabled; duration: 20; frames: [[100, 9]] } } })");
    QQuickItem* dot = Find("dot");
    // The end value has to hold for as long as `when` does; once it turns false, x goes back to
    // the 3 that the markup gave it.
    EXPECT_TRUE(WaitUntil([&] { return dot->x() == 9; }));
    dot->setEnabled(false);
    EXPECT_TRUE(WaitUntil([&] { return dot->x() == 3; }));
}

TEST_F(Items, GradientsTintsMasksAndBlursShowWithoutAGpu)
{
    LoadMarkup(R"(Rectangle { width: 500; height: 100; color: "black"
        Panel { anchors.fill: parent; columns: 5
            GradientFill { stops: [[-1, "red"], [1, "blue"]] }
            Picture { Place.column: 1; source: "KV5MI/Resources/Textures/viewer_mask.png"; stretch: Picture.Fill; tint: "lime" }
            GradientFill { Place.column: 2; stops: [[0, "white"]]; mask: "KV5MI/Resources/Textures/tx_arrow_01.png" }
            GradientFill { Place.column: 3; stops: [[0, "white"]]; blur: 20 }
            GradientFill { Place.column: 4
                Keyframes on stops { duration: 20; frames: [[0, [[0, "red"]]], [200, [[0, "blue"]]]] }
            }
        }})");
    // Draws a new frame at every call, so it can be polled. The three channel differences together
    // must stay below 30, which leaves room for rounding in the blending.
    const auto shows = [this](QPoint point, QColor wanted) {
        const QColor seen = Draw().pixelColor(point);
        return std::abs(seen.red() - wanted.red()) + std::abs(seen.green() - wanted.green()) +
                   std::abs(seen.blue() - wanted.blue()) <
               30;
    };
    // Red at 0 heads for blue at 200, so the stop has reached the middle of the two at 100. The
    // first column has the same colour at its top edge, as its stops run from -1 to 1 and 0 lies
    // midway.
    const QColor halfway(128, 0, 128);
    EXPECT_TRUE(WaitUntil([&] { return shows({450, 50}, halfway); })) << "Keyframes blend a gradient's stops";

    // The columns are 100 wide. Points 260 and 205 lie inside and outside the arrow of the mask.
    // The blurred column is full white in its middle and half as bright 20 in from its edge, the
    // width of its blur.
    const std::vector<std::pair<QPoint, QColor>> cases = {{{50, 0}, halfway},     {{150, 50}, Qt::green},
                                                          {{260, 50}, Qt::white}, {{205, 5}, Qt::black},
                                                          {{350, 50}, Qt::white}, {{320, 50}, {128, 128, 128}}};
    for (const auto& [point, colour] : cases)
        EXPECT_TRUE(shows(point, colour)) << point.x() << ", " << point.y();
}

TEST_F(Items, OnlyACaptionTooLongForItsRowSlides)
{
    LoadMarkup("Marquee { objectName: 'marquee'; width: 510; height: 40; Item { objectName: 'caption' } }");
    // A caption as wide as the marquee already counts as too long. It travels by what it overhangs
    // plus 20: 510 - 800 - 20 = -310.
    for (const auto& [width, travel] : {std::pair{0, 0}, {509, 0}, {510, -20}, {800, -310}})
    {
        Find("caption")->setImplicitWidth(width);
        EXPECT_EQ(Find("marquee")->property("travel").toInt(), travel) << width;
    }
    // Relies on the last width of the loop, 800, which leaves the caption something to slide.
    Find("marquee")->setProperty("running", true);
    EXPECT_TRUE(WaitUntil([&] { return Bounds(Find("caption")).left() < -1; }));
}

TEST(Pictures, DecodedBeforehandAreDrawnAsIfDecodedWhenDrawn)
{
    // The big background is still being decoded when it is asked for, the small pictures may not have begun.
    const QStringList names = {"KV5MI/Resources/Textures/tx_mainmenu_intaglio_bg.png",
                               "KV5MI/Resources/Backgrounds/tx_mainmenu_kv5_2.jpg",
                               "KV5MI/Resources/Textures/viewer_mask.png", "KV5MI/Resources/Textures/tx_arrow_01.png"};
    const QSize size(300, 200);
    std::vector<std::future<QImage>> drawn;
    for (const QString& name : names)
    {
        const QUrl url("qrc:/" + name);
        Images::Prepare(url);
        // Asking twice for the same picture must do no harm.
        Images::Prepare(url);
        // Three threads ask for each picture at once, so result i belongs to name i / 3.
        for (int thread = 0; thread < 3; ++thread)
            drawn.push_back(std::async(std::launch::async, [url, size] { return Images::Scaled(url, size); }));
    }
    for (std::size_t i = 0; i < drawn.size(); ++i)
    {
        const QImage decoded = QImage(":/" + names[int(i / 3)]);
        const QImage expected =
            (decoded.hasAlphaChannel() ? decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied) : decoded)
                .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Two null images would compare equal, so a picture that cannot be read has to fail here.
        ASSERT_FALSE(expected.isNull()) << names[int(i / 3)].toStdString();
        EXPECT_EQ(drawn[i].get(), expected) << names[int(i / 3)].toStdString();
    }
}

TEST(ProgressArcs, RunClockwiseFromTheTop)
{
    // The circle of radius 60 touches both axes, with its centre at (60, 60). A quarter ends at
    // the right, (120, 60), and the whole ends where it began, at (60, 0).
    for (const auto& [percent, end] : {std::pair{25, QPoint(120, 60)}, {50, {60, 120}}, {75, {0, 60}}, {100, {60, 0}}})
        EXPECT_EQ(ProgressArc::CreateArcSeg(percent, 60).currentPosition().toPoint(), end) << percent;
}

TEST(Captions, AreSpacedAndCapitalised)
{
    // Adjacent letters get one space between them, and a space in the text becomes three, also at
    // the start.
    EXPECT_EQ(TextForms().spaceText("ab c"), "A B   C");
    EXPECT_EQ(TextForms().spaceText(" a"), "   A");
    // A hyphen begins a new word, an apostrophe does not.
    EXPECT_EQ(TextForms().capitalText("RUN the gAME's re-play"), "Run The Game's Re-Play");
}
