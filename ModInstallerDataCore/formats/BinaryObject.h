#pragma once

#include "ModInstallerDataCore/formats/MIXElement.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

/// A node of a binary object file: hashed fields as raw bytes, and child objects, both in file order.
class BinaryObject
{
public:
    struct Field
    {
        quint32 Hash;
        QByteArray Bytes;
    };

    explicit BinaryObject(quint32 nameHash = 0) : NameHash(nameHash) {}

    quint32 NameHash;
    /// Where the object began in the file that was read; negative for one made in memory.
    qint64 Position = -1;
    std::vector<Field> Fields;
    std::vector<std::unique_ptr<BinaryObject>> Children;

    /// Null when this object has no such field.
    const QByteArray* FindField(quint32 hash) const;
    /// Appends the field when it is missing. Returns this object.
    BinaryObject& SetField(quint32 hash, QByteArray bytes);
    /// Returns the new child.
    BinaryObject& AddChild(quint32 nameHash);

    // The searches go depth first in file order and leave this object itself out.

    /// Every object of that name. Objects made in memory are skipped.
    std::vector<BinaryObject*> GetDescendantChild(quint32 nameHash) const;
    /// The first object whose field holds exactly these bytes, or null.
    BinaryObject* GetDescendantField(quint32 fieldHash, QByteArrayView bytes) const;
    std::optional<QByteArray> GetDescendantFieldValue(quint32 fieldHash) const;

    /// The object as a tree of "object" and "field" elements.
    static MIXElement WriteNode(const BinaryObject& object);
    MIXElement Export() const { return WriteNode(*this); }
};
