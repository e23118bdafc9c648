/*
 * Turns the elements of a replace document into nodes whose keys and fields are already bytes, and
 * compares those nodes with binary objects or builds new objects from them. Parsing goes down the
 * elements recursively and encodes each text by its type, so that matching needs no more than a
 * comparison of bytes. An unreadable hash or float, an unknown type or an unexpected element ends
 * it with a `FormatError`.
 */
#include "ModInstallerDataCore/packages/replace/ReplaceNode.h"

#include "ModInstallerDataCore/formats/Hashes.h"
#include "ModInstallerDataCore/formats/StreamHelpers.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "ModInstallerDataCore/packages/model/OptionMarkers.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace
{
quint32 ParseHash(const MIXElement& element)
{
    const QString text = element.RequiredAttribute("hash");
    bool valid = false;
    // The flag is needed because a failed conversion also gives 0. Text that needs more than 32
    // bits fails too.
    const quint32 hash = text.toUInt(&valid, 16);
    if (!valid)
        throw FormatError("Not a hash: " + text);
    return hash;
}

float ParseFloat(const QString& text)
{
    bool valid = false;
    const float value = text.toFloat(&valid);
    // `toFloat` accepts "inf" and "nan" as valid, hence the second check.
    if (!valid || !std::isfinite(value))
        throw FormatError("Not a Float32: " + text);
    return value;
}

QByteArray ValueBytes(const QString& type, const QString& text)
{
    ByteWriter writer;
    // A float is stored as its bit pattern, so "1" becomes 0x3F800000. "ComputeHash32" stores the
    // CRC32 of the text in place of the text.
    if (type == "BinHex")
        writer.Bytes(StringExtensions::StringToByteArray(text));
    else if (type == "Int32")
        writer.Value<qint32>(StringExtensions::ParseInt(text));
    else if (type == "Float32")
        writer.Value(std::bit_cast<quint32>(ParseFloat(text)));
    else if (type == "String")
        writer.String(text);
    else if (type == "ComputeHash32")
        writer.Value(CRC32::Hash(text));
    else
        throw FormatError("Unknown field type " + type);
    return writer.Data;
}

BinaryObject::Field ParseField(const MIXElement& element, const OptionMarkers& markers)
{
    // Markers are filled in before the conversion, so an option's text can supply a number or hex
    // digits.
    return {ParseHash(element), ValueBytes(element.AttributeValue("type", "BinHex"), markers.FillText(element.Value))};
}

ReplaceNode ParseObject(const MIXElement& object, const OptionMarkers& markers);

void ParseContent(const MIXElement& parent, const OptionMarkers& markers, ReplaceNode& node)
{
    for (const MIXElement* element : parent.Elements())
    {
        // Keys are accepted only inside an object: the "Replace" element stands for the file's
        // root, which is not looked up.
        if (element->Name == "object")
            node.Children.push_back(ParseObject(*element, markers));
        else if (element->Name == "field")
            node.Fields.push_back(ParseField(*element, markers));
        else if (element->Name == "primaryKey" && parent.Name == "object")
            node.Keys.push_back(ParseField(*element, markers));
        else
            throw FormatError("Unexpected node " + element->Name);
    }
}

ReplaceNode ParseObject(const MIXElement& object, const OptionMarkers& markers)
{
    // Only the exact text "1" sets a flag; "true" leaves it off.
    ReplaceNode node{.NameHash = ParseHash(object),
                     .AddsObject = object.AttributeValue("addNode") == "1",
                     .ClearsChildren = object.AttributeValue("clearNodeBeforeInsert") == "1"};
    ParseContent(object, markers, node);
    return node;
}
} // namespace

ReplaceNode ReplaceNode::Parse(const MIXElement& replace, const OptionMarkers& markers)
{
    ReplaceNode root;
    ParseContent(replace, markers, root);
    return root;
}

bool ReplaceNode::Matches(const BinaryObject& object) const
{
    // Without keys, the name alone decides. A key whose field the object lacks is a mismatch.
    return object.NameHash == NameHash && std::ranges::all_of(Keys, [&](const BinaryObject::Field& key) {
               const QByteArray* bytes = object.FindField(key.Hash);
               return bytes && *bytes == key.Bytes;
           });
}

void ReplaceNode::Build(BinaryObject& object) const
{
    // Writing the keys as fields lets a later node with the same keys match the new object.
    for (const auto* fields : {&Keys, &Fields})
    {
        for (const auto& [hash, bytes] : *fields)
            object.SetField(hash, bytes);
    }
    // All children are built here, whether or not they are marked as adding.
    for (const ReplaceNode& child : Children)
        child.Build(object.AddChild(child.NameHash));
}

QString ReplaceNode::Describe() const
{
    QString text = "object " + StringExtensions::HashToHex(NameHash);
    for (const auto& [hash, bytes] : Keys)
        text +=
            ", key " + StringExtensions::HashToHex(hash) + " = " + StringExtensions::ByteArrayToHexViaLookup32(bytes);
    return text;
}
