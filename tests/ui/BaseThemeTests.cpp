/*
 * Works a gallery of themed controls with simulated mouse and keyboard, and checks their colours
 * and properties; a separate test checks the faces of the font. The fixture loads and draws the
 * gallery anew for each test. What may change with a delay is awaited with WaitUntil, and the rest
 * is read at once.
 */
#include "tests/support/Printers.h"
#include "tests/support/Waiting.h"
#include "tests/ui/Scene.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QtTest/qtest_gui.h>

namespace
{
const QColor Accent("#f28c28");

class BaseTheme : public Scene
{
protected:
    BaseTheme()
    {
        Load(QUrl::fromLocalFile(KORVATH_SOURCE_DIR "/tests/ui/BaseThemeGallery.qml"));
        Draw();
    }

    /// Waits until the pixel at `offset` within the item is drawn in this colour.
    bool Turns(const QQuickItem* item, QPoint offset, const QColor& colour)
    {
        // Draws again for every check. The colours must be equal exactly, so a colour on its way
        // to another does not count.
        return WaitUntil([&] { return Draw().pixelColor(Bounds(item).topLeft().toPoint() + offset) == colour; });
    }
};

TEST_F(BaseTheme, ButtonsFollowThePointer)
{
    const QQuickItem* button = Find("CBtn");
    EXPECT_EQ(button->size(), QSizeF(200, 38));
    EXPECT_TRUE(Turns(button, {10, 19}, "#1b1b1b"));
    Hover(button);
    EXPECT_TRUE(Turns(button, {10, 19}, "#333333"));
    // Pressed and released in two steps, as the pressed colour shows only while the button is
    // held.
    QTest::mousePress(&view, Qt::LeftButton, {}, Bounds(button).center().toPoint());
    EXPECT_TRUE(Turns(button, {10, 19}, Accent));
    QTest::mouseRelease(&view, Qt::LeftButton);

    const QQuickItem* close = Find("CloseBtnWhite");
    EXPECT_TRUE(Turns(close, {17, 17}, "#cccccc"));
    Hover(close);
    EXPECT_TRUE(Turns(close, {17, 17}, Accent));

    // Of two classes the later in the theme wins, in whatever order they are given.
    Hover(Find("DelBtn+EditBtn"));
    EXPECT_TRUE(WaitUntil([this] {
        const auto tips = FindAll("toolTipText");
        // The size is tested first, so that an empty list is not indexed.
        return tips.size() == 1 && tips[0]->property("text") == "Delete";
    }));
}

TEST_F(BaseTheme, InputsTakeTheirValues)
{
    Click(Find("CheckBox"));
    EXPECT_TRUE(Find("checkMark", Find("CheckBox"))->isVisible());

    QQuickItem* number = Find("NumericUpDown");
    // Steps both ways, so 43 comes out only if each of the two buttons works.
    for (const char* button : {"increaseButton", "increaseButton", "decreaseButton"})
        Click(Find(button, number));
    EXPECT_EQ(number->property("value"), 43);

    Click(Find("secondTab"));
    EXPECT_FALSE(Find("firstTab")->property("checked").toBool());
    // Awaited, so that content which fades in has time to become opaque.
    EXPECT_TRUE(WaitUntil([this] { return Find("TabContent")->opacity() == 1; }));

    QQuickItem* choice = Find("ComboBox");
    Click(choice);
    Draw();
    Hover(FindAll("comboBoxItem").at(1));
    // With the variable set to a folder, a picture is kept of the gallery with the list open and
    // its second entry hovered.
    if (qEnvironmentVariableIsSet("KORVATH_SCREENSHOTS"))
        Draw().save(qEnvironmentVariable("KORVATH_SCREENSHOTS") + "/base-theme.png");
    Click(FindAll("comboBoxItem").at(1));
    EXPECT_EQ(choice->property("displayText"), "Normal");
}

TEST_F(BaseTheme, TheTextAreaPagesInBothDirectionsAndFollowsItsCaret)
{
    QQuickItem* area = Find("TextArea");
    for (const char* name : {"verticalScrollBar", "horizontalScrollBar"})
    {
        QQuickItem* bar = Find(name, area);
        Click(Find("pageDownButton", bar));
        const qreal page = bar->property("size").toReal();
        // Size and position are fractions of the whole content, so the position ends at 1 - size.
        // A size of 0.3 pages to 0.3, while one of 0.6 stops at 0.4.
        EXPECT_NEAR(bar->property("position").toReal(), std::min(page, 1 - page), 0.001) << name;
        Click(Find("pageUpButton", bar));
        EXPECT_NEAR(bar->property("position").toReal(), 0, 0.001) << name;
    }

    Click(area);
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Return);
    // Return adds one line break at the very end, so the text must already have ended in one.
    EXPECT_TRUE(area->property("text").toString().endsWith("\n\n"));
    // Paging left the bar at 0, so a position past the middle shows that the view went along with
    // the caret.
    EXPECT_GT(Find("verticalScrollBar", area)->property("position").toReal(), 0.5);

    QTest::keyClick(&view, Qt::Key_Menu);
    EXPECT_EQ(FindAll("contextMenu").size(), 1);
}

// Each weight and style of the themes' family is a face of its own, not one that the renderer slants or thickens.
TEST(BaseThemeFont, HasAFaceForEveryWeightUprightAndItalic)
{
    struct Faces
    {
        QFont::Weight weight;
        const char* upright;
        const char* italic;
    };
    // The style names as the font files state them. The italic of the normal weight is plain
    // "Italic", without "Regular".
    const Faces family[] = {
        {QFont::ExtraLight, "ExtraLight", "ExtraLight Italic"},
        {QFont::Light, "Light", "Light Italic"},
        {QFont::Normal, "Regular", "Italic"},
        {QFont::Medium, "Medium", "Medium Italic"},
        {QFont::DemiBold, "SemiBold", "SemiBold Italic"},
        {QFont::Bold, "Bold", "Bold Italic"},
        {QFont::ExtraBold, "ExtraBold", "ExtraBold Italic"},
        {QFont::Black, "Black", "Black Italic"},
    };
    for (const Faces& faces : family)
    {
        for (const bool italic : {false, true})
        {
            QFont font("Nunito");
            font.setWeight(faces.weight);
            font.setItalic(italic);
            // QRawFont is the face that the font matching settled on, so a substitute family or a
            // neighbouring weight shows in its names.
            const QRawFont face = QRawFont::fromFont(font);
            EXPECT_EQ(face.familyName(), "Nunito");
            EXPECT_EQ(face.styleName(), italic ? faces.italic : faces.upright);
        }
    }
    // Eight weights, each upright and italic. This also fails when the family has a style beyond
    // those in the table.
    EXPECT_EQ(QFontDatabase::styles("Nunito").size(), 16);
}
} // namespace
