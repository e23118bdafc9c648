/*
 * Builds the node tree of an editor's package and reads nodes back from it. The functions that add
 * objects, keys, fields and numbers turn their hashes into hex text and meet in
 * `EditorSaveWriteNode`, which picks the element name and sets the attributes. For reading,
 * `FindNode` searches by hash, `RequiredNode` turns a miss into an error, and `NumberOfNode`
 * parses the value of a field it is given.
 */
#include "ModInstallerData/editors/values/ReplaceNodes.h"

#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <array>

using StringExtensions::HashToHex;

MIXElement& EditorSaveWriteNode(MIXElement& parent, NodeKind kind, const QString& hash, const QString& value,
                                const QString& type, NodeFlag flag)
{
    constexpr std::array Names = {"object", "field", "primaryKey"};
    // `NodeKind` is the index into `Names`, so both must keep the same order; `at` throws for a
    // value outside the array.
    MIXElement& node = parent.Add(Names.at(static_cast<size_t>(kind)), value, {{"hash", hash}});
    if (!type.isEmpty())
        node.SetAttribute("type", type);
    if (flag != NodeFlag::None)
        node.SetAttribute(flag == NodeFlag::AddNode ? "addNode" : "clearNodeBeforeInsert", "1");
    return node;
}

MIXElement& AddReplace(MIXElement& replaces, const QString& gamePath)
{
    return replaces.Add("Replace", {}, {{"RequiredFile", gamePath}});
}

MIXElement& AddObjectNode(MIXElement& parent, quint32 hash, NodeFlag flag)
{
    return EditorSaveWriteNode(parent, NodeKind::Object, HashToHex(hash), {}, {}, flag);
}

MIXElement& AddKeyedObjectNode(MIXElement& parent, quint32 hash, quint32 keyHash, const QString& key)
{
    MIXElement& object = AddObjectNode(parent, hash);
    EditorSaveWriteNode(object, NodeKind::PrimaryKey, HashToHex(keyHash), key);
    return object;
}

MIXElement& AddFieldNode(MIXElement& parent, quint32 hash, const QString& value, const QString& type)
{
    return EditorSaveWriteNode(parent, NodeKind::Field, HashToHex(hash), value, type);
}

MIXElement& AddNumberNode(MIXElement& parent, quint32 hash, NumberType type, const QString& number)
{
    // A switch is written as one byte of hex: "1" gives "01", and another text, such as "0.5",
    // gives "00".
    if (type == NumberType::Switch)
        return AddFieldNode(parent, hash, number == u"1" ? "01" : "00", "BinHex");
    return AddFieldNode(parent, hash, number, type == NumberType::Integer ? "Int32" : "Float32");
}

const MIXElement* FindNode(const MIXElement& parent, quint32 hash)
{
    // Hashes are compared as text, so a node is found only if its attribute is spelled the way
    // `HashToHex` spells it.
    const QString text = HashToHex(hash);
    for (const MIXElement* node : parent.Descendants())
        if (node->AttributeValue("hash") == text)
            return node;
    return nullptr;
}

const MIXElement& RequiredNode(const MIXElement& parent, quint32 hash)
{
    if (const MIXElement* node = FindNode(parent, hash))
        return *node;
    throw FormatError("A node " + HashToHex(hash) + " is missing");
}

QString NumberOfNode(const MIXElement& field, NumberType type)
{
    if (const auto number = NumberText::Parse(type, field.Value))
        return *number;
    throw FormatError(QString("\"%1\" is no value for the field %2").arg(field.Value, field.AttributeValue("hash")));
}
