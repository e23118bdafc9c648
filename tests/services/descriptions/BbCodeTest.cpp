/*
 * Feeds pairs of BBCode and expected HTML through BbCodeProcessor::Format and compares the results
 * exactly. Each test hands its pairs to ExpectHtml, which uses one processor for the whole list
 * and adds the outer paragraph, so the tables hold just what lies inside it. The cases fix which
 * tags are converted, what stays as typed, where lines break, and that inputs of more than a
 * million characters follow the same rules.
 */
#include "ModInstallerData/controller/descriptions/BbCodeProcessor.h"
#include "tests/support/Printers.h"

namespace
{
using Cases = std::vector<std::pair<QString, QString>>;

// A failed pair does not stop the pairs after it. The label is cut to 80 characters because some
// inputs are huge.
void ExpectHtml(const Cases& cases)
{
    // This colour comes back in the expected box and boxheader styles, so it must be changed in
    // both places together.
    const BbCodeProcessor processor("#aa0000");
    for (const auto& [bbCode, html] : cases)
        EXPECT_EQ(processor.Format(bbCode), "<p>" + html + "</p>") << bbCode.left(80).toStdString();
}

// The arg() with three arguments fills all places in one pass, so a "%1" inside an address or a
// text would not be filled again.
QString Link(const QString& address, const QString& title, const QString& text)
{
    return QString(R"(<a href="%1" target="_blank" title="%2">%3</a>)").arg(address, title, text);
}
} // namespace

// Sizes 1 to 3 become 16 + 2 * size pixels: 18, 20 and 22. The letter case of a list type counts,
// as "i" and "I" give different numerals. A list item runs from its marker to the next marker or
// the end of the list. Picture names keep an imgpath marker around them in the HTML.
TEST(BbCode, ConvertsEveryTag)
{
    ExpectHtml({
        {"[b]a[/b] [B ]b[/b ]", "<strong>a</strong> <strong>b</strong>"},
        {"[i][s][u]a[/u][/s][/i]", "<em><strike><u>a</u></strike></em>"},
        {"[left]a[/left][CENTER]b[/center][right]c[/right]",
         R"(<div style="text-align:left">a</div><div style="text-align:center">b</div>)"
         R"(<div style="text-align:right">c</div>)"},
        {"[quote=Ann ]a[/quote]",
         R"(<div class="bbc-quotetitle">Ann said:</div><div class="bbc-quotecontent"><p>a</p></div>)"},
        {"[quote]a[/quote]", R"(<div class="bbc-quotecontent"><p>a</p></div>)"},
        {"[url]www.a.test[/url]", Link("http://www.a.test", "a.test", "a.test")},
        {"[url]a[/url][link]b[/link]", Link("a", "a", "a") + Link("b", "b", "b")},
        {R"([url="a"]b[/url][url=c ]d[/url][link=e]f[/link])",
         Link("a", "a", "b") + Link("c", "c", "d") + Link("e", "e", "f")},
        {"[email]a[/email]", R"(<a href="mailto:a">a</a>)"},
        {R"([email="a"]b[/email][email=c]d[/email])",
         R"(<a href="mailto:a" title="b">b</a><a href="mailto:c" title="d">d</a>)"},
        {"[img]a[/img]", R"(<img src="[imgpath]a[/imgpath]" border="0" alt="" />)"},
        {"[img align=left]a[/img]", R"(<img src="[imgpath]a[/imgpath]" border="0" align="left" alt="" />)"},
        {"[img=32x18]box[/img]", R"(<img width="32" height="18" src="[imgpath]box[/imgpath]" border="0" alt="" />)"},
        {"[color=red]a[/color][hr][small]b[/small]", R"(<span style="color:red;">a</span><hr /><small>b</small>)"},
        {"[rule=50%]red[/rule]",
         R"(<div style="height: 0pt; border-top: 1px solid red; margin: auto; width: 50%;"></div>)"},
        {"[size=1]a[/size][size=2]b[/size][size=3]c[/size]",
         R"(<span style="font-size:18px">a</span><span style="font-size:20px">b</span>)"
         R"(<span style="font-size:22px">c</span>)"},
        {"[mainheader]a[/mainheader]", R"(<div class="header-text">a</div>)"},
        {"[align=right]a[/align][float=left]b[/float]",
         R"(<span style="text-align:right;">a</span><span style="float:left;">b</span>)"},
        {"[box][boxheader]a[/boxheader][boxdesc]b[/boxdesc][/box]",
         "<div style='width: 100%; border: 1px dashed #aa0000; margin: 15px 30px; padding: 10px; corner-radius: 10px; "
         "border-width: 2px'><div style='font-size: 18px; font-weight: bold; color: #aa0000;'>a</div>b</div>"},
        {"[list][*] a[*][color=red]b[/color] c[/list]",
         R"(<ul class="bbc-list"><li>a</li><li><span style="color:red;">b</span> c</li></ul>)"},
        {"[*][img]a[/img]", R"(<li><img src="[imgpath]a[/imgpath]" border="0" alt="" /></li>)"},
        {"[list=1]a[/list][list=i]b[/list][list=I]c[/list][list=a]d[/list][list=A]e[/list]",
         R"(<ol class="bbc-list" style="list-style:decimal;">a</ol>)"
         R"(<ol class="bbc-list" style="list-style:lower-roman;">b</ol>)"
         R"(<ol class="bbc-list" style="list-style:upper-roman;">c</ol>)"
         R"(<ol class="bbc-list" style="list-style:lower-alpha;">d</ol>)"
         R"(<ol class="bbc-list" style="list-style:upper-alpha;">e</ol>)"},
        {"[table][tr][td]a[/td][td width=9]b[/td][/tr][/table]",
         R"(<table style="width:100%"><tr><td>a</td><td width="9">b</td></tr></table>)"},
        {"[table style=1][td colspan=2]a[/td][td rowspan=3]b[/td][/table]",
         R"(<table class="bdr" style="width:100%;"><td colspan="2">a</td><td rowspan="3">b</td></table>)"},
    });
}

// A tag without its partner, an unknown tag and a value outside the known ones (size 4) stay as
// text. "$1" and "\1" must not be read as group references when the replacement is built. Text
// from Escape passes through Format without being escaped a second time.
TEST(BbCode, RemovesHtmlAndLeavesWhatIsNoTag)
{
    ExpectHtml({
        {"", ""},
        {"<b\nid=1>a</b> < 3", "a &lt; 3"},
        // A "<" that no ">" follows would open a tag that the next rule closes.
        {"a <table [hr]<td [hr]b", "a &lt;table <hr />&lt;td <hr />b"},
        {"[b]a [/i] [blink]b[/blink]", "[b]a [/i] [blink]b[/blink]"},
        {"[LIST=A]a[/LIST] [size=4]b[/size] [box ]c[/box]", "[LIST=A]a[/LIST] [size=4]b[/size] [box ]c[/box]"},
        {R"([b]$1 \1 C:\2[/b])", R"(<strong>$1 \1 C:\2</strong>)"},
        {BbCodeProcessor::Escape("<a> [b]c[/b]"), "&lt;a&gt; &#91;b&#93;c&#91;/b&#93;"},
    });
}

// One line end gives a break, two give a new paragraph, and a third adds a break to that
// paragraph. Inside a list or table the line ends are kept as they are. An opening list pairs with
// the first closing one, so in the nested case the last line end already lies outside and becomes
// a break.
TEST(BbCode, BreaksLinesOutsideOfListsAndTables)
{
    ExpectHtml({
        {"a\nb\r\n\r\nc\n\n\nd", "a<br />b</p><p>c</p><p><br />d"},
        {"a\n[TABLE]\nb\n[/Table]\nc", "a<br /><table style=\"width:100%\">\nb\n</table><br />c"},
        {"a\n[list=1\nb\n", "a<br />[list=1\nb\n"},
        {"[list]\n[list]\n[/list]\n[/list]", "<ul class=\"bbc-list\">\n[list]\n</ul><br />[/list]"},
    });
}

// A pattern that backtracks or recurses per character could give up on such lengths and leave the
// tag unconverted.
TEST(BbCode, RulesHoldForTextsOfAnyLength)
{
    // The "[x]" puts 200,000 brackets that are no tags between the opening and the closing tag.
    const QString text = QString("word [x] ").repeated(200'000);
    const QString words = QString("word ").repeated(200'000);
    // These 80,000 openings have no end, so a search for each partner would run through the rest
    // of the text; the one complete tag behind them must still be found.
    const QString unclosed = QString("[b][url=a][img=1x[color=").repeated(20'000);
    ExpectHtml({
        {"[b]" + text + "[/b]", "<strong>" + text + "</strong>"},
        {"[color=red]" + text + "[/color]", R"(<span style="color:red;">)" + text + "</span>"},
        {"<" + text + ">a", "a"},
        {"[list][*]" + words + "[/list]", R"(<ul class="bbc-list"><li>)" + words + "</li></ul>"},
        {QString("[i]a[/i]\n").repeated(20'000), QString("<em>a</em><br />").repeated(20'000)},
        {unclosed + "[u]a[/u]", unclosed + "<u>a</u>"},
    });
}
