#pragma once

#include "ModInstallerData/editors/values/NumberText.h"
#include "ModInstallerDataCore/formats/MIXElement.h"

// The nodes below a "Replace" element of an editor's package. Each function that adds one returns it.

enum class NodeKind
{
    Object = 0,
    Field = 1,
    PrimaryKey = 2
};

enum class NodeFlag
{
    None = 0,
    ClearNodeBeforeInsert = 1,
    AddNode = 2
};

MIXElement& EditorSaveWriteNode(MIXElement& parent, NodeKind kind, const QString& hash, const QString& value = {},
                                const QString& type = {}, NodeFlag flag = NodeFlag::None);

MIXElement& AddReplace(MIXElement& replaces, const QString& gamePath);
MIXElement& AddObjectNode(MIXElement& parent, quint32 hash, NodeFlag flag = NodeFlag::None);
/// An object that is addressed by one primary key.
MIXElement& AddKeyedObjectNode(MIXElement& parent, quint32 hash, quint32 keyHash, const QString& key);
MIXElement& AddFieldNode(MIXElement& parent, quint32 hash, const QString& value, const QString& type = {});
MIXElement& AddNumberNode(MIXElement& parent, quint32 hash, NumberType type, const QString& number);

/// The first node with this hash below `parent`, depth first; null when there is none.
const MIXElement* FindNode(const MIXElement& parent, quint32 hash);
/// These throw `FormatError`.
const MIXElement& RequiredNode(const MIXElement& parent, quint32 hash);
QString NumberOfNode(const MIXElement& field, NumberType type);
