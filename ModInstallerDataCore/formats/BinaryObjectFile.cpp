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
constexpr qsizetype SmallestField = 5;
constexpr qsizetype SmallestObject = 6;

void CheckDepth(int depth)
{
    if (depth > DeepestNesting)
        throw FormatError("objects are nested too deeply");
}

void ReadObject(ByteReader& reader, BinaryObject& object, int depth)
{
    CheckDepth(depth);
    object.Position = reader.Position();
    object.NameHash = reader.Value<quint32>();

    const qsizetype fields = reader.CheckedCount(reader.Count(), SmallestField);
    object.Fields.reserve(fields);
    for (qsizetype field = 0; field < fields; ++field)
    {
        const auto hash = reader.Value<quint32>();
        object.Fields.push_back({hash, reader.Bytes(reader.Count()).toByteArray()});
    }

    const qsizetype children = reader.CheckedCount(reader.Count(), SmallestObject);
    for (qsizetype child = 0; child < children; ++child)
        ReadObject(reader, object.AddChild(0), depth + 1);
}

void WriteObject(ByteWriter& writer, const BinaryObject& object, int depth)
{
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
    if (!bytes.startsWith(Magic))
        throw FormatError("invalid header magic");
    ByteReader reader(bytes);
    reader.Bytes(Magic.size());
    if (reader.Value<quint16>() != Version)
        throw FormatError("unsupported file version");
    if (reader.Value<quint16>() != Flags)
        throw FormatError("unsupported file flags");

    BinaryObject root;
    ReadObject(reader, root, 1);
    if (reader.Remaining() != 0)
        throw FormatError("bytes follow the root object");
    Root = std::move(root);
}

void BinaryObjectFile::Deserialize(QIODevice& stream)
{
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
