#pragma once

#include "ModInstallerDataCore/formats/BinaryObject.h"

class OptionMarkers;

/// An "object" node of a replace document, with its texts turned into bytes.
struct ReplaceNode
{
    /// The nodes of a "Replace" element as one node that stands for the file's root. Throws `FormatError`.
    static ReplaceNode Parse(const MIXElement& replace, const OptionMarkers& markers);

    quint32 NameHash = 0;
    bool AddsObject = false;
    bool ClearsChildren = false;
    std::vector<BinaryObject::Field> Keys;
    std::vector<BinaryObject::Field> Fields;
    std::vector<ReplaceNode> Children;

    /// Whether the object has this node's name and keys.
    bool Matches(const BinaryObject& object) const;

    /// Fills a new object from this node and all below it. The keys become its first fields.
    void Build(BinaryObject& object) const;

    /// For the log.
    QString Describe() const;
};
