#include "UILibrary/html/BoundedHtml.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>
#include <vector>

namespace
{
/// Elements that have no end tag and no content.
const QSet<QString> VoidElements = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                    "input", "link", "meta", "param", "source", "track", "wbr"};
/// Elements whose content is text up to their end tag, whatever it holds.
const QSet<QString> RawTextElements = {"iframe", "noembed", "noframes", "noscript", "plaintext",
                                       "script", "style",   "textarea", "title",    "xmp"};
const QSet<QString> SpanAttributes = {"colspan", "rowspan"};

bool IsAsciiLetter(QChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsBlank(QChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

/// A tag, or what the HTML parser takes as one element without content (a comment).
struct Tag
{
    enum Kind
    {
        Start,
        End,
        Comment
    };
    Kind Is = Start;
    QString Name;
    /// It may float: its style says "float", or it is a picture aligned to a side.
    bool MayFloat = false;
    /// Its style says "display", so it may set the kind of box that it makes.
    bool NamesDisplay = false;
    /// The tag as it is handed on, from its "<" to its ">".
    QString Text;
    /// Where the text after it begins.
    qsizetype Next = 0;
};

/// The value of a span as the view reads it, a leading number, held to what a cell may span.
QString BoundedSpan(QStringView value)
{
    value = value.trimmed();
    if (value.startsWith('+'))
        value = value.mid(1);
    int span = 0;
    for (qsizetype at = 0; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at)
        span = std::min(span * 10 + (value[at].unicode() - '0'), BoundedHtml::WidestSpan);
    return QString::number(std::max(span, 1));
}

/// The value with its numeric character references as the characters that the parser makes of them, so that
/// "&#102;loat" says "float". No named reference stands for a letter.
QString WithCharacterReferences(const QString& value)
{
    static const QRegularExpression reference("&#([xX][0-9a-fA-F]+|[0-9]+);?");
    QString decoded;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : reference.globalMatch(value))
    {
        decoded += QStringView(value).sliced(done, match.capturedStart() - done);
        const QString digits = match.captured(1);
        bool isNumber = false;
        const char32_t point = digits.startsWith(u'x', Qt::CaseInsensitive) ? digits.mid(1).toUInt(&isNumber, 16)
                                                                            : digits.toUInt(&isNumber, 10);
        decoded += isNumber && point > 0 && point <= 0x10FFFF ? QString::fromUcs4(&point, 1) : QString(QChar(0xFFFD));
        done = match.capturedEnd();
    }
    return decoded.append(QStringView(value).sliced(done));
}

/// Appends the text with at most so many marks on each character, in runs between the marks left out.
void AppendText(QString& to, QStringView text)
{
    int marks = 0;
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < text.size();)
    {
        const bool isPair = at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate();
        const qsizetype length = isPair ? 2 : 1;
        const char32_t point = isPair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
        marks = QChar::isMark(point) ? marks + 1 : 0;
        if (marks > BoundedHtml::MostMarks)
        {
            to += text.sliced(runStart, at - runStart);
            runStart = at + length;
        }
        at += length;
    }
    to += text.sliced(runStart);
}

class Reader
{
public:
    explicit Reader(const QString& html) : html(html) {}

    /// The tag whose "<" stands at `at`; none when that "<" is text, or when the page ends inside the tag, which the
    /// parser drops.
    std::optional<Tag> TagAt(qsizetype at) const
    {
        const qsizetype after = at + 1;
        if (After(after, u"!--"))
            return Skipped(at, html.indexOf(u"-->", after + 3), 3);
        if (Is(after, '!') || Is(after, '?') || (Is(after, '/') && !IsLetterAt(after + 1) && !Is(after + 1, '>')))
            return Skipped(at, html.indexOf(u'>', after), 1);
        if (Is(after, '/') && Is(after + 1, '>'))
            return Tag{.Is = Tag::Comment, .Name = {}, .Text = {}, .Next = after + 2};
        const bool isEnd = Is(after, '/');
        const qsizetype nameStart = isEnd ? after + 1 : after;
        if (!IsLetterAt(nameStart))
            return std::nullopt;
        return ReadTag(at, nameStart, isEnd ? Tag::End : Tag::Start);
    }

    /// Where the raw text of the element `name` ends: at its end tag, or the page's end.
    qsizetype RawTextEnd(const QString& name, qsizetype from) const
    {
        for (qsizetype at = html.indexOf(u"</", from); at >= 0; at = html.indexOf(u"</", at + 2))
        {
            const qsizetype after = at + 2 + name.size();
            if (QStringView(html).mid(at + 2, name.size()).compare(name, Qt::CaseInsensitive) == 0 &&
                (after >= html.size() || IsBlank(html[after]) || html[after] == '/' || html[after] == '>'))
                return at;
        }
        return html.size();
    }

private:
    bool Is(qsizetype at, char c) const { return at < html.size() && html[at] == QLatin1Char(c); }
    bool IsLetterAt(qsizetype at) const { return at < html.size() && IsAsciiLetter(html[at]); }
    bool After(qsizetype at, QStringView text) const { return QStringView(html).mid(at).startsWith(text); }

    /// A comment, or what the parser reads as one, up to `end` and its closing text of `closing` characters.
    std::optional<Tag> Skipped(qsizetype at, qsizetype end, qsizetype closing) const
    {
        if (end < 0)
            return std::nullopt;
        const qsizetype next = end + closing;
        return Tag{.Is = Tag::Comment, .Name = {}, .Text = html.mid(at, next - at), .Next = next};
    }

    std::optional<Tag> ReadTag(qsizetype at, qsizetype nameStart, Tag::Kind kind) const
    {
        qsizetype position = nameStart;
        while (position < html.size() && !IsBlank(html[position]) && html[position] != '/' && html[position] != '>')
            ++position;
        Tag tag{.Is = kind, .Name = html.mid(nameStart, position - nameStart).toLower()};
        tag.Text = html.mid(at, position - at);

        // Attributes, as the parser reads them; only the spans of a cell are rewritten.
        for (;;)
        {
            const qsizetype start = position;
            while (position < html.size() && (IsBlank(html[position]) || html[position] == '/'))
                ++position;
            if (position >= html.size())
                return std::nullopt;
            if (html[position] == '>')
            {
                tag.Text += QStringView(html).mid(start, position + 1 - start);
                tag.Next = position + 1;
                return tag;
            }
            const qsizetype nameAt = position;
            // The first character belongs to the name even when it is a "=".
            ++position;
            while (position < html.size() && !IsBlank(html[position]) && html[position] != '/' &&
                   html[position] != '>' && html[position] != '=')
                ++position;
            const qsizetype nameEnd = position;
            const QString attribute = html.mid(nameAt, nameEnd - nameAt).toLower();
            QStringView value;
            qsizetype look = position;
            while (look < html.size() && IsBlank(html[look]))
                ++look;
            if (look < html.size() && html[look] == '=')
            {
                ++look;
                while (look < html.size() && IsBlank(html[look]))
                    ++look;
                if (look < html.size() && (html[look] == '"' || html[look] == '\''))
                {
                    const qsizetype closing = html.indexOf(html[look], look + 1);
                    if (closing < 0)
                        return std::nullopt;
                    value = QStringView(html).mid(look + 1, closing - look - 1);
                    position = closing + 1;
                }
                else
                {
                    position = look;
                    while (position < html.size() && !IsBlank(html[position]) && html[position] != '>')
                        ++position;
                    value = QStringView(html).mid(look, position - look);
                }
            }
            if (attribute == "style")
            {
                const QString style = WithCharacterReferences(value.toString());
                tag.MayFloat = tag.MayFloat || style.contains(u"float", Qt::CaseInsensitive);
                tag.NamesDisplay = tag.NamesDisplay || style.contains(u"display", Qt::CaseInsensitive);
            }
            tag.MayFloat = tag.MayFloat || (tag.Name == "img" && attribute == "align");
            if (SpanAttributes.contains(attribute))
                tag.Text += html.mid(start, nameEnd - start) + "=\"" + BoundedSpan(value) + '"';
            else
                tag.Text += QStringView(html).mid(start, position - start);
        }
    }

    const QString& html;
};

/// The elements that are open at a point of the page, those left out among them.
class OpenElements
{
public:
    int Depth() const { return handedOn; }
    /// The tables and the tags that float among those handed on.
    int Boxes() const { return boxes; }

    void Open(const QString& name, bool isHandedOn, bool isBox)
    {
        elements.push_back({name, isHandedOn, isHandedOn && isBox});
        ++counts[name];
        handedOn += isHandedOn ? 1 : 0;
        boxes += isHandedOn && isBox ? 1 : 0;
    }

    /// Closes the innermost element of that name, and those inside it; whether that one was handed on. None when no
    /// element of that name is open.
    std::optional<bool> Close(const QString& name)
    {
        if (counts.value(name) == 0)
            return std::nullopt;
        for (;;)
        {
            const Element innermost = elements.back();
            elements.pop_back();
            --counts[innermost.Name];
            handedOn -= innermost.IsHandedOn ? 1 : 0;
            boxes -= innermost.IsBox ? 1 : 0;
            if (innermost.Name == name)
                return innermost.IsHandedOn;
        }
    }

private:
    struct Element
    {
        QString Name;
        bool IsHandedOn;
        bool IsBox;
    };
    std::vector<Element> elements;
    QHash<QString, int> counts;
    int handedOn = 0;
    int boxes = 0;
};
} // namespace

namespace BoundedHtml
{
QString Of(const QString& html)
{
    const Reader reader(html);
    OpenElements open;
    int tags = 0;
    int floats = 0;
    QString bounded;
    bounded.reserve(html.size());

    const auto takesAnother = [&](int depth, bool mayFloat = false, bool isBox = false) {
        if (tags >= MostTags || depth > DeepestNesting || (mayFloat && floats >= MostFloats) ||
            (isBox && open.Boxes() >= DeepestTablesAndFloats))
            return false;
        ++tags;
        floats += mayFloat ? 1 : 0;
        return true;
    };

    qsizetype textStart = 0;
    for (qsizetype at = html.indexOf(u'<'); at >= 0 && textStart < html.size(); at = html.indexOf(u'<', at + 1))
    {
        const std::optional<Tag> tag = reader.TagAt(at);
        if (!tag)
            continue;
        AppendText(bounded, QStringView(html).mid(textStart, at - textStart));
        textStart = tag->Next;
        at = tag->Next - 1;

        switch (tag->Is)
        {
        case Tag::Comment:
            if (!tag->Text.isEmpty() && takesAnother(open.Depth() + 1))
                bounded += tag->Text;
            break;
        case Tag::End:
            // The parser makes an element of an end tag that closes nothing only for some names, so each counts.
            if (const std::optional<bool> wasHandedOn = open.Close(tag->Name))
            {
                if (*wasHandedOn)
                    bounded += tag->Text;
            }
            else if (takesAnother(open.Depth()))
            {
                bounded += tag->Text;
            }
            break;
        case Tag::Start:
            // Only an element with content holds further boxes.
            const bool isBox = (tag->Name == "table" || tag->MayFloat) && !VoidElements.contains(tag->Name);
            const bool isHandedOn = !tag->NamesDisplay && takesAnother(open.Depth() + 1, tag->MayFloat, isBox);
            if (isHandedOn)
                bounded += tag->Text;
            if (RawTextElements.contains(tag->Name))
            {
                const qsizetype end = reader.RawTextEnd(tag->Name, tag->Next);
                if (isHandedOn)
                    AppendText(bounded, QStringView(html).mid(tag->Next, end - tag->Next));
                textStart = end;
                at = end - 1;
            }
            if (!VoidElements.contains(tag->Name))
                open.Open(tag->Name, isHandedOn, isBox);
            break;
        }
    }
    AppendText(bounded, QStringView(html).mid(textStart));
    return bounded;
}
} // namespace BoundedHtml
