/*
 * Converts between the bytes of an object file and a `BinaryObject` tree. After the magic, version
 * and flags comes the root; an object is its name hash, a field count, the fields, a child count
 * and the children. `ReadContent` builds the tree while `VisitContent` passes over the same layout
 * and keeps only matching objects, so a change of format has to be made in both and in
 * `WriteObject`. Both ways of reading start with `OpenFile` and end with `CheckEnd`.
 */
#include "ModInstallerDataCore/formats/BinaryObjectFile.h"

#include "ModInstallerDataCore/formats/StreamHelpers.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <QIODevice>

namespace
{
const QByteArray Magic = "nbVK";
constexpr quint16 Version = 2;
constexpr quint16 Flags = 0;

/// Everything that walks the tree recurses, so the depth is bounded where a file enters or leaves.
constexpr int DeepestNesting = 256;
// A field takes at least its four-byte hash and a one-byte count, an object its hash and two such
// counts. `CheckedCount` is given these sizes before anything is reserved for a stated count.
constexpr qsizetype SmallestField = 5;
constexpr qsizetype SmallestObject = 6;

void CheckDepth(int depth)
{
    // The root has depth 1, so an object at depth 256 passes and one at 257 throws.
    if (depth > DeepestNesting)
        throw FormatError("objects are nested too deeply");
}

/// The fields and children of an object whose name has been read.
void ReadContent(ByteReader& reader, BinaryObject& object, int depth)
{
    const qsizetype fields = reader.CheckedCount(reader.Count(), SmallestField);
    object.Fields.reserve(fields);
    for (qsizetype field = 0; field < fields; ++field)
    {
        const auto hash = reader.Value<quint32>();
        // Copied out of the input, so the tree does not depend on the caller's buffer.
        object.Fields.push_back({hash, reader.Bytes(reader.Count()).toByteArray()});
    }

    const qsizetype children = reader.CheckedCount(reader.Count(), SmallestObject);
    object.Children.reserve(children);
    for (qsizetype child = 0; child < children; ++child)
    {
        BinaryObject& next = object.AddChild(0);
        CheckDepth(depth + 1);
        // Taken before the name is read, so it marks the object's first byte. Being non-negative,
        // it also lets `GetDescendantChild` find the object.
        next.Position = reader.Position();
        next.NameHash = reader.Value<quint32>();
        ReadContent(reader, next, depth + 1);
    }
}

/// Reads what follows the name of an object that is not kept, and visits the objects of that name below it.
void VisitContent(ByteReader& reader, quint32 nameHash, const std::function<void(const BinaryObject&)>& visit,
                  int depth)
{
    const qsizetype fields = reader.CheckedCount(reader.Count(), SmallestField);
    for (qsizetype field = 0; field < fields; ++field)
    {
        // The results are dropped; the reads only move the reader to the next field.
        reader.Value<quint32>();
        reader.Bytes(reader.Count());
    }

    const qsizetype children = reader.CheckedCount(reader.Count(), SmallestObject);
    for (qsizetype child = 0; child < children; ++child)
    {
        CheckDepth(depth + 1);
        const qint64 position = reader.Position();
        const auto name = reader.Value<quint32>();
        if (name != nameHash)
        {
            // The object itself is not kept, but matches may lie below it.
            VisitContent(reader, nameHash, visit, depth + 1);
            continue;
        }
        BinaryObject object(name);
        object.Position = position;
        ReadContent(reader, object, depth + 1);
        visit(object);
        // `ReadContent` has already consumed the nested objects, so those of the same name are
        // taken from the finished tree. `object` is destroyed after this loop, so `visit` must not
        // keep pointers into it.
        for (const BinaryObject* inner : object.GetDescendantChild(nameHash))
            visit(*inner);
    }
}

/// Positioned on the root object. Throws `FormatError`.
ByteReader OpenFile(QByteArrayView bytes)
{
    if (!bytes.startsWith(Magic))
        throw FormatError("invalid header magic");
    ByteReader reader(bytes);
    reader.Bytes(Magic.size());
    if (reader.Value<quint16>() != Version)
        throw FormatError("unsupported file version");
    if (reader.Value<quint16>() != Flags)
        throw FormatError("unsupported file flags");
    return reader;
}

void CheckEnd(const ByteReader& reader)
{
    if (reader.Remaining() != 0)
        throw FormatError("bytes follow the root object");
}

void WriteObject(ByteWriter& writer, const BinaryObject& object, int depth)
{
    // Holds trees built in memory to the same depth as files, so that `Serialize` does not write
    // one too deep for `Deserialize`.
    CheckDepth(depth);
    writer.Value(object.NameHash);
    writer.Count(object.Fields.size());
    for (const BinaryObject::Field& field : object.Fields)
    {
        writer.Value(field.Hash);
        writer.Count(field.Bytes.size());
        writer.Bytes(field.Bytes);
    }
    writer.Count(object.Children.size());
    for (const auto& child : object.Children)
        WriteObject(writer, *child, depth + 1);
}
} // namespace

void BinaryObjectFile::Deserialize(QByteArrayView bytes)
{
    ByteReader reader = OpenFile(bytes);
    BinaryObject root;
    root.Position = reader.Position();
    root.NameHash = reader.Value<quint32>();
    ReadContent(reader, root, 1);
    CheckEnd(reader);
    // Assigned last: when anything above throws, `Root` keeps its earlier content.
    Root = std::move(root);
}

void BinaryObjectFile::VisitObjects(QByteArrayView bytes, quint32 nameHash,
                                    const std::function<void(const BinaryObject&)>& visit)
{
    ByteReader reader = OpenFile(bytes);
    // The root's name is read only to get past it. The root is not visited even if its name
    // matches, just as `GetDescendantChild` leaves out the object it starts from.
    reader.Value<quint32>();
    VisitContent(reader, nameHash, visit, 1);
    CheckEnd(reader);
}

void BinaryObjectFile::Deserialize(QIODevice& stream)
{
    // Reads from the device's current position, which therefore has to be at the magic.
    Deserialize(stream.readAll());
}

QByteArray BinaryObjectFile::Serialize() const
{
    ByteWriter writer;
    writer.Bytes(Magic);
    writer.Value(Version);
    writer.Value(Flags);
    WriteObject(writer, Root, 1);
    return writer.Data;
}
