/*
 * Builds regular expressions from small pattern helpers and keeps them, each with its HTML
 * replacement, in one ordered list. The constructor fills the list group by group, and formatting
 * passes the text through it from first to last, so each rule sees the output of those before it.
 * A rule that makes HTML must therefore come after the two that strip and escape the author's own
 * angle brackets, and a narrow pattern before a wider one that would also match.
 */
#include "ModInstallerData/controller/descriptions/BbCodeProcessor.h"

#include "ModInstallerDataCore/formats/ShownText.h"

namespace
{
/// A group of the shortest text up to what follows. When that never follows, no later start can match either;
/// (*COMMIT) says so, which keeps a text full of unclosed tags from taking quadratic time.
const QString Shortest = "(*COMMIT)(.*?)";

// The tag goes in as a piece of regular expression, not as plain text, so callers can put groups
// into it and must escape special characters themselves. Blanks before the bracket are allowed:
// "b" matches both "[b]" and "[b ]".
QString Open(const QString& tag)
{
    return R"(\[)" + tag + R"(\s*\])";
}

QString Close(const QString& tag)
{
    return Open("/" + tag);
}

/// [tag]$1[/tag]
QString Pair(const QString& tag)
{
    return Open(tag) + Shortest + Close(tag);
}

/// [opening]$1[/tag], with no blank allowed at the end of the opening.
QString Exactly(const QString& opening, const QString& tag)
{
    return R"(\[)" + opening + R"(\])" + Shortest + Close(tag);
}

/// [tag=$1]$2[/tag], or [tag attribute=$1]$2[/tag]
QString Valued(const QString& tag, const QString& attribute = {})
{
    // Without an attribute the trim removes the joining blank: "url" gives "url=", while "img"
    // with "align" gives "img align=". The value is group 1 and the content group 2.
    return Open((tag + " " + attribute).trimmed() + "=" + Shortest) + Shortest + Close(tag);
}

/// [tag="$1"]$2[/tag]
QString Quoted(const QString& tag)
{
    // The quotes stay outside group 1, and so do blanks before the closing quote.
    return Exactly(tag + "=\"" + Shortest + R"(\s*")", tag);
}
} // namespace

// The order of the rules is part of the dialect.
BbCodeProcessor::BbCodeProcessor(const QString& boxColor)
{
    Add("<" + Shortest + ">", "");
    // A "<" that no ">" follows is text; left as it stands, it would open a tag that ends in what the rules make.
    Add("<", "&lt;");
    // Has to follow the two rules above, which would strip or escape any tag made before them.
    rules.push_back(std::make_unique<LineBreaksFormatter>(QStringList{"table", "list"}));
    AddTextRules();
    AddLinkRules();
    AddPictureRules();
    AddStyleRules(boxColor);
    AddListRules();
    AddTableRules();
}

QString BbCodeProcessor::Format(QString text) const
{
    // Only the constructor adds rules, so formatting changes nothing in this object.
    for (const auto& rule : rules)
        text = rule->Format(std::move(text));
    return "<p>" + text + "</p>";
}

// The entities are still there after formatting. DescriptionPages turns them back into characters
// before it looks up a picture by its name.
QString BbCodeProcessor::Escape(const QString& text)
{
    return ShownText::Escaped(text);
}

void BbCodeProcessor::Add(const QString& pattern, const QString& replacement, Qt::CaseSensitivity sensitivity)
{
    rules.push_back(std::make_unique<RegexFormatter>(pattern, replacement, sensitivity));
}

void BbCodeProcessor::AddTextRules()
{
    Add(Pair("b"), "<strong>$1</strong>");
    Add(Pair("i"), "<em>$1</em>");
    Add(Pair("s"), "<strike>$1</strike>");
    Add(Pair("u"), "<u>$1</u>");
    for (const QString side : {"left", "center", "right"})
        Add(Pair(side), R"(<div style="text-align:)" + side + R"(">$1</div>)");
    // The opening and closing tags of quotes are replaced on their own, not as a pair, so quotes
    // can be nested. Both openings leave exactly one div and one paragraph open, which the closing
    // rule ends.
    Add(Open("quote=" + Shortest), R"(<div class="bbc-quotetitle">$1 said:</div><div class="bbc-quotecontent"><p>)");
    Add(Open("quote"), R"(<div class="bbc-quotecontent"><p>)");
    Add(Close("quote"), "</p></div>");
}

void BbCodeProcessor::AddLinkRules()
{
    const QString toItself = R"(<a href="$1" target="_blank" title="$1">$1</a>)";
    const QString withText = R"(<a href="$1" target="_blank" title="$1">$2</a>)";
    Add(Open("url") + R"(www\.([^\n]*?))" + Close("url"),
        R"(<a href="http://www.$1" target="_blank" title="$1">$1</a>)");
    Add(Pair("url"), toItself);
    // Quoted values come before unquoted ones: the unquoted rule would match too, but take the
    // quotes into group 1 and so end the href attribute early.
    Add(Quoted("url"), withText);
    Add(Valued("url"), withText);
    Add(Pair("link"), toItself);
    Add(Valued("link"), withText);
}

void BbCodeProcessor::AddPictureRules()
{
    Add(Pair("img"), R"(<img src="[imgpath]$1[/imgpath]" border="0" alt="" />)");
    Add(Valued("img", "align"), R"(<img src="[imgpath]$2[/imgpath]" border="0" align="$1" alt="" />)");
    // "[img=64x32]a.png[/img]" gives width 64, height 32 and the name a.png as group 3.
    Add(Open("img=" + Shortest + "x" + Shortest) + Shortest + Close("img"),
        R"(<img width="$1" height="$2" src="[imgpath]$3[/imgpath]" border="0" alt="" />)");
}

void BbCodeProcessor::AddStyleRules(const QString& boxColor)
{
    Add(Valued("color"), R"(<span style="color:$1;">$2</span>)");
    Add(Open("hr"), "<hr />");
    // The content of this tag is the line's colour and the value its width:
    // "[rule=50%]#fff[/rule]" draws a white line over half the width.
    Add(Valued("rule"), R"(<div style="height: 0pt; border-top: 1px solid $2; margin: auto; width: $1;"></div>)");
    Add(Pair("email"), R"(<a href="mailto:$1">$1</a>)");
    Add(Quoted("email"), R"(<a href="mailto:$1" title="$2">$2</a>)");
    Add(Valued("email"), R"(<a href="mailto:$1" title="$2">$2</a>)");
    Add(Pair("small"), "<small>$1</small>");
    Add(Exactly("size=1", "size"), R"(<span style="font-size:18px">$1</span>)");
    Add(Exactly("size=2", "size"), R"(<span style="font-size:20px">$1</span>)");
    Add(Exactly("size=3", "size"), R"(<span style="font-size:22px">$1</span>)");
    Add(Exactly("mainheader", "mainheader"), R"(<div class="header-text">$1</div>)");
    Add(Valued("align"), R"(<span style="text-align:$1;">$2</span>)");
    Add(Valued("float"), R"(<span style="float:$1;">$2</span>)");
    Add(Exactly("box", "box"),
        "<div style='width: 100%; border: 1px dashed " + boxColor +
            "; margin: 15px 30px; padding: 10px; corner-radius: 10px; border-width: 2px'>$1</div>");
    Add(Exactly("boxheader", "boxheader"),
        "<div style='font-size: 18px; font-weight: bold; color: " + boxColor + ";'>$1</div>");
    Add(Exactly("boxdesc", "boxdesc"), "$1");
}

// Comes after the text, link, picture and style rules, because an item ends at the next bracket
// that is no picture marker. In "[*]a [b]c[/b]" the bold tags are HTML by now; before that, the
// item would end after "a".
void BbCodeProcessor::AddListRules()
{
    // An item runs to the next tag. The markers around a picture's name are no tags: they stand inside an attribute.
    Add(Open(R"(\*)") + R"(\s*((?:[^\[]++|\[(?:/|hdr)?imgpath\])*+))", "<li>$1</li>");
    Add(Pair("list"), R"(<ul class="bbc-list">$1</ul>)");
    const std::pair<QString, QString> numberings[] = {
        {"1", "decimal"}, {"i", "lower-roman"}, {"I", "upper-roman"}, {"a", "lower-alpha"}, {"A", "upper-alpha"}};
    for (const auto& [kind, style] : numberings)
    {
        // Case matters here, since it alone tells "i" from "I" and "a" from "A". Otherwise the
        // lower-roman rule, which runs first, would also take "[list=I]".
        Add(Open("list=" + kind) + Shortest + Close("list"),
            R"(<ol class="bbc-list" style="list-style:)" + style + R"(;">$1</ol>)", Qt::CaseSensitive);
    }
}

void BbCodeProcessor::AddTableRules()
{
    Add(Pair("table"), R"(<table style="width:100%">$1</table>)");
    Add(Exactly("table style=1", "table"), R"(<table class="bdr" style="width:100%;">$1</table>)");
    Add(Pair("tr"), "<tr>$1</tr>");
    Add(Pair("td"), "<td>$1</td>");
    // Each of these rules handles a cell with one attribute; a cell without any is matched by the
    // rule above.
    for (const QString attribute : {"width", "colspan", "rowspan"})
        Add(Valued("td", attribute), "<td " + attribute + R"(="$1">$2</td>)");
}
