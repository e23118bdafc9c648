#pragma once

#include "ModInstallerDataCore/formats/BinaryObject.h"

#include <functional>

class QIODevice;

/// A game file of hashed objects ("nbVK"). Reading and writing an unchanged file gives the same bytes.
class BinaryObjectFile
{
public:
    BinaryObject Root;

    /// Throws `FormatError`.
    void Deserialize(QByteArrayView bytes);
    void Deserialize(QIODevice& stream);

    QByteArray Serialize() const;

    /// Reads a file for the objects of one name, which it hands to `visit` in the order of
    /// `BinaryObject::GetDescendantChild`. Only the object being visited is held, with what lies below it: a file of
    /// millions of objects costs no more than its largest one. Checks the whole file as `Deserialize` does, and throws
    /// `FormatError` as it does, perhaps after some visits.
    static void VisitObjects(QByteArrayView bytes, quint32 nameHash,
                             const std::function<void(const BinaryObject&)>& visit);
};
