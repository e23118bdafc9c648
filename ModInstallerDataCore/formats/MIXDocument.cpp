/*
 * Converts XML bytes into a tree of elements and back. Parse and every Load end in the overload
 * for bytes, which lets pugixml parse and then copies the nodes, so nothing depends on the parser
 * afterwards. Both Save overloads write what ToBytes builds. An element is meant to hold either
 * children or text: mixed content does not survive a round trip.
 */
#include "ModInstallerDataCore/formats/MIXDocument.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <pugixml.hpp>

namespace
{
/// Everything that walks a document recurses, so the depth is bounded where a document enters.
constexpr int DeepestNesting = 256;

[[noreturn]] void Malformed(const QString& reason)
{
    throw FormatError("Malformed XML: " + reason);
}

bool IsText(pugi::xml_node node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

MIXElement ReadElement(pugi::xml_node node, int depth)
{
    // The root is level 1, so 256 levels pass and the next one is refused before the recursion
    // goes on.
    if (depth > DeepestNesting)
        Malformed("elements are nested too deeply");

    std::vector<MIXAttribute> attributes;
    for (const pugi::xml_attribute attribute : node.attributes())
        attributes.push_back({QString::fromUtf8(attribute.name()), QString::fromUtf8(attribute.value())});
    MIXElement element(QString::fromUtf8(node.name()), {}, std::move(attributes));

    // Text and CDATA pieces are joined until the first child element appears; text after it is
    // skipped. Text before it stays in Value, but WriteElement ignores that once there are
    // children.
    bool isLeaf = true;
    for (const pugi::xml_node child : node.children())
    {
        if (child.type() == pugi::node_element)
        {
            element.Add(ReadElement(child, depth + 1));
            isLeaf = false;
        }
        else if (isLeaf && IsText(child))
        {
            element.Value += QString::fromUtf8(child.value());
        }
    }
    return element;
}

enum class Place
{
    Text,
    Attribute
};

// In an attribute, a tab or line break becomes a numeric reference, because an XML reader turns a
// bare one into a space. A quotation mark needs escaping only there, as it would end the value.
QString Escaped(const QString& text, Place place)
{
    QString escaped;
    escaped.reserve(text.size());
    // Every line break in a text leaves as "\r\n": of an existing pair the "\r" adds nothing and
    // the "\n" adds both, while a lone one of either kind adds both itself. A NUL is dropped,
    // since XML has no way to express it.
    for (qsizetype at = 0; at < text.size(); ++at)
    {
        const char16_t character = text[at].unicode();
        if (character == '&')
            escaped += u"&amp;";
        else if (character == '<')
            escaped += u"&lt;";
        else if (character == '>')
            escaped += u"&gt;";
        else if (character == '"' && place == Place::Attribute)
            escaped += u"&quot;";
        else if (character >= ' ' || (character == '\t' && place == Place::Text))
            escaped += character;
        else if (place == Place::Text && (character == '\r' || character == '\n'))
            escaped += QStringView(text).mid(at).startsWith(u"\r\n") ? u"" : u"\r\n";
        else if (character != 0)
            escaped += "&#x" + QString::number(character, 16).toUpper() + ';';
    }
    return escaped;
}

void WriteElement(QString& out, const MIXElement& element, int depth)
{
    const QString indent(2 * depth, ' ');
    // Names are written as they are, unlike values, so they must already be valid in XML.
    out.append(indent).append('<').append(element.Name);
    for (const MIXAttribute& attribute : element.Attributes())
        out.append(' ').append(attribute.Name).append(u"=\"").append(Escaped(attribute.Value, Place::Attribute)) += '"';
    out += '>';

    const auto children = element.Elements();
    for (const MIXElement* child : children)
    {
        out += u"\r\n";
        WriteElement(out, *child, depth + 1);
    }
    // Text stands right between the tags, because added blanks would become part of the value when
    // it is read back. An element with children can take the line break and indentation.
    if (children.empty())
        out += Escaped(element.Value, Place::Text);
    else
        out.append(u"\r\n").append(indent);
    out.append(u"</").append(element.Name).append('>');
}

// XML prescribes this order of the three parts; an empty encoding or standalone is left out.
QString DeclarationLine(const MIXDeclaration& declaration)
{
    QString line = QString("<?xml version=\"%1\"").arg(declaration.Version);
    if (!declaration.Encoding.isEmpty())
        line += QString(" encoding=\"%1\"").arg(declaration.Encoding);
    if (!declaration.Standalone.isEmpty())
        line += QString(" standalone=\"%1\"").arg(declaration.Standalone);
    return line + "?>\r\n";
}
} // namespace

MIXDocument::MIXDocument(MIXDeclaration declaration, MIXElement root)
    : Declaration(std::move(declaration)), Root(std::move(root))
{
}

MIXDocument MIXDocument::Parse(const QString& text)
{
    return Load(text.toUtf8());
}

MIXDocument MIXDocument::Load(const QByteArray& bytes)
{
    // As a fragment the parser keeps what stands beside the root, which it would otherwise drop without a word.
    constexpr unsigned Options =
        pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single | pugi::parse_fragment;
    pugi::xml_document parsed;
    // Blanks that are the whole content of an element are kept, while indentation between elements
    // is dropped. The bytes are taken as UTF-8 whatever the declaration says.
    const auto result = parsed.load_buffer(bytes.constData(), bytes.size(), Options, pugi::encoding_utf8);
    if (!result)
        Malformed(QString("%1 at byte %2").arg(result.description()).arg(result.offset));

    MIXDocument document;
    bool hasRoot = false;
    // Comments and processing instructions are not among the parser's options, so they never
    // arrive here and are lost on saving. Blank text beside the root is tolerated; other text or a
    // second element is refused.
    for (const pugi::xml_node node : parsed.children())
    {
        // A standalone of "no" becomes empty and is therefore not written again.
        if (node.type() == pugi::node_declaration)
        {
            // What was read is written as UTF-8, whatever it claimed to be.
            document.Declaration = MIXDeclaration{.Standalone = node.attribute("standalone").as_bool() ? "yes" : ""};
        }
        else if (node.type() == pugi::node_element && !hasRoot)
        {
            document.Root = ReadElement(node, 1);
            hasRoot = true;
        }
        else if (node.type() == pugi::node_element || !QByteArray(node.value()).trimmed().isEmpty())
        {
            Malformed("something stands beside the root element");
        }
    }
    // A fragment may lack an element, so pugixml accepts even empty input and this check has to
    // catch it.
    if (!hasRoot)
        Malformed("there is no root element");
    return document;
}

MIXDocument MIXDocument::Load(const Platform::FilePath& path)
{
    return Load(Platform::ReadFile(path));
}

MIXDocument MIXDocument::Load(QIODevice& stream)
{
    // Reads from the stream's current position, not from its start.
    return Load(stream.readAll());
}

// The name must match exactly, case included. The reference points into this document and must not
// outlive it.
const MIXElement& MIXDocument::RequiredRoot(QAnyStringView name) const
{
    if (Root.Name != name)
        throw FormatError(QString("The root element is <%1>, not <%2>").arg(Root.Name, name.toString()));
    return Root;
}

QByteArray MIXDocument::ToBytes() const
{
    QString text = Declaration ? DeclarationLine(*Declaration) : QString();
    WriteElement(text, Root, 0);
    // The byte order mark is written only when the declaration names UTF-8, in upper or lower
    // case; the text is encoded as UTF-8 either way.
    const bool marked = Declaration && Declaration->Encoding.compare("utf-8", Qt::CaseInsensitive) == 0;
    return (marked ? "\xEF\xBB\xBF" : "") + text.toUtf8();
}

void MIXDocument::Save(const Platform::FilePath& path) const
{
    Platform::ReplaceFile(path, ToBytes());
}

void MIXDocument::Save(QIODevice& stream) const
{
    const QByteArray bytes = ToBytes();
    // A short write counts as a failure, as does the -1 that reports an error.
    if (stream.write(bytes) != bytes.size())
        throw IoError("Cannot write the document: " + stream.errorString());
}
