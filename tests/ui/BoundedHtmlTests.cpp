/*
 * Feeds hand-made HTML to BoundedHtml::Of and compares what comes back, either as a whole string
 * or by counting tags. Ordinary markup has to come through byte for byte, while nesting, tags,
 * floats, cell spans and combining marks are cut down to limits. Most of the limits are read from
 * BoundedHtml's own constants, but the span limit of 32 is written out here.
 */
#include "UILibrary/html/BoundedHtml.h"

#include <gtest/gtest.h>

namespace
{
/// The start tags and the end tags of that name.
std::pair<qsizetype, qsizetype> TagCounts(const QString& html, const QString& name)
{
    // A plain, case-sensitive prefix search: "b" would also count "<br" and "<body", so a case
    // must not mix such names. End tags do not add to the first number, as the slash comes before
    // the name.
    return {html.count('<' + name), html.count("</" + name)};
}
} // namespace

TEST(BoundedHtml, APageOfWhatDescriptionsAreMadeOfPassesUnchanged)
{
    // Holds what a careless scanner would trip over: a '>' inside a style sheet and inside a
    // quoted address, both kinds of quotes, a comment, and a bare '<' in "3 < 4".
    const QString page =
        R"(<html><head><style type="text/css">td[style^="text-align:center"] > p { width: 100% }</style></head>)"
        R"(<body><p>One<br />two</p><div class="bbc-quotecontent"><p>Said <a href="http://x/?a=1&b=2>" )"
        R"(title='it'>here</a> <a href="http://display.example/float">there</a></p></div><table style="width:100%"><tr><td colspan="2">cell</td>)"
        R"(<td rowspan="3">x</td></tr></table><img src="tmp1" border="0" align="left" alt="" /><hr />)"
        R"(<!-- a comment --> 3 < 4 </body></html>)";
    EXPECT_EQ(BoundedHtml::Of(page), page);
}

TEST(BoundedHtml, DeeperElementsAreLeftOutWithTheirEndTagsAndTheirContentStays)
{
    // The name may carry further end tags: "p></div" closes each level with "</p></div>",
    // innermost first.
    const auto nested = [](const QString& opening, const QString& name, int levels) {
        return opening.repeated(levels) + "Deepest" + ("</" + name + '>').repeated(levels);
    };
    // The elements below each other, the elements beside those, and those that the parser makes of stray end tags.
    const struct
    {
        QString Html;
        QString Name;
        // Elements of other names use up depth too. With a p in every div, half of DeepestNesting
        // is left for the divs. A span after the nest is back at the top level, so it adds one to
        // the count.
        qsizetype Opened;
        qsizetype Closed;
    } cases[] = {
        {nested("<div class='q'><p>", "p></div", 100'000), "div", BoundedHtml::DeepestNesting / 2,
         BoundedHtml::DeepestNesting / 2},
        {nested("<span>", "span", 40) + "<span>after</span>", "span", BoundedHtml::DeepestNesting + 1,
         BoundedHtml::DeepestNesting + 1},
        {"<p>" + nested("<b>", "b", 40) + "</p>", "b", BoundedHtml::DeepestNesting - 1,
         BoundedHtml::DeepestNesting - 1},
        {QString("<br />").repeated(20'000), "br", BoundedHtml::MostTags, 0},
        {QString("</p>").repeated(20'000), "p", 0, BoundedHtml::MostTags},
        {QString("<img align=left src=a>").repeated(1'000), "img", BoundedHtml::MostFloats, 0},
        {QString("<span style='FLOAT: right'>x</span>").repeated(1'000), "span", BoundedHtml::MostFloats,
         BoundedHtml::MostFloats},
        // Tables and floats in each other, however deep the page lets them stand, and boxes that a style names.
        {nested("<table><tr><td>", "td></tr></table", 10), "table", BoundedHtml::DeepestTablesAndFloats,
         BoundedHtml::DeepestTablesAndFloats},
        {nested("<div style='float:left'>x ", "div", 10) + "<div>after</div>", "div",
         BoundedHtml::DeepestTablesAndFloats + 1, BoundedHtml::DeepestTablesAndFloats + 1},
        {nested("<span style='color:red;Display:table'>", "span", 3) + "<span>after</span>", "span", 1, 1},
        {nested("<span style='dis&#112;lay:table'>", "span", 3) + "<span>after</span>", "span", 1, 1},
        {QString("<span style='&#x66;loat:left'>x</span>").repeated(1'000), "span", BoundedHtml::MostFloats,
         BoundedHtml::MostFloats},
    };
    for (const auto& [html, name, opened, closed] : cases)
    {
        // The inputs run to millions of characters, so a failure shows just the first 60.
        SCOPED_TRACE(html.left(60).toStdString());
        const QString bounded = BoundedHtml::Of(html);
        const auto [opens, ends] = TagCounts(bounded, name);
        EXPECT_EQ(opens, opened);
        EXPECT_EQ(ends, closed);
        // Text must survive even where the tags around it are dropped.
        EXPECT_EQ(bounded.count("Deepest"), html.count("Deepest"));
        EXPECT_EQ(bounded.count("after"), html.count("after"));
    }
}

TEST(BoundedHtml, ACellSpansAtMostSoManyColumnsAndRows)
{
    // Too large a number, even one beyond 64 bits, becomes 32. A negative, missing or entity-coded
    // number becomes 1. A rewritten value gets double quotes and loses the spaces around its '=',
    // while the name keeps its case and other attributes stay.
    const std::pair<QString, QString> cases[] = {
        {R"(<td colspan="100000000">)", R"(<td colspan="32">)"},
        {R"(<td rowspan=99999999999999999999>)", R"(<td rowspan="32">)"},
        {R"(<td colspan='&#49;&#48;&#48;&#48;'>)", R"(<td colspan="1">)"},
        {R"(<td ROWSPAN = " +7" width="5">)", R"(<td ROWSPAN="7" width="5">)"},
        {R"(<td colspan="-3" rowspan>)", R"(<td colspan="1" rowspan="1">)"},
    };
    for (const auto& [cell, bounded] : cases)
        EXPECT_EQ(BoundedHtml::Of(cell), bounded);
}

TEST(BoundedHtml, ACharacterKeepsSoManyMarks)
{
    const QString marks = QString(u'\u0301').repeated(1'000);
    // This mark lies outside the 16-bit range and takes two QChars, hence the doubled length in
    // its expected result.
    const QString musical = QString::fromUcs4(U"\U0001D167").repeated(1'000);
    const QString capped = QString(u'\u0301').repeated(BoundedHtml::MostMarks);
    // Marks inside an attribute are not capped, and the count starts afresh at the next character,
    // so the b keeps its mark.
    const std::pair<QString, QString> cases[] = {
        {"<p title='a" + marks + "'>a" + marks + " b\u0301</p>",
         "<p title='a" + marks + "'>a" + capped + " b\u0301</p>"},
        {"x" + musical, "x" + musical.left(2 * BoundedHtml::MostMarks)},
    };
    for (const auto& [html, bounded] : cases)
        EXPECT_EQ(BoundedHtml::Of(html), bounded);
}
