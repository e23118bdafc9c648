/*
 * Searches, edits and exports a tree of binary objects. The descendant searches share
 * `FirstBelow`, which walks the children recursively and stops at the first match. The pointers
 * they return belong to the tree, and last only as long as the object's parent keeps it.
 */
#include "ModInstallerDataCore/formats/BinaryObject.h"

#include "ModInstallerDataCore/formats/StringExtensions.h"

#include <algorithm>

namespace
{
/// The first object below `parent`, depth first in file order, for which `matches` holds.
template <typename Predicate>
BinaryObject* FirstBelow(const BinaryObject& parent, const Predicate& matches)
{
    for (const auto& child : parent.Children)
    {
        // The child is tested before what lies below it, so an outer match comes before the ones
        // nested in it.
        if (matches(*child))
            return child.get();
        if (BinaryObject* deeper = FirstBelow(*child, matches))
            return deeper;
    }
    return nullptr;
}
} // namespace

const QByteArray* BinaryObject::FindField(quint32 hash) const
{
    // Where a hash occurs twice the first field counts, and `SetField` replaces that same one. The
    // returned pointer may dangle once a field is appended, since `Fields` can then reallocate.
    const auto found = std::ranges::find(Fields, hash, &Field::Hash);
    return found == Fields.end() ? nullptr : &found->Bytes;
}

BinaryObject& BinaryObject::SetField(quint32 hash, QByteArray bytes)
{
    const auto existing = std::ranges::find(Fields, hash, &Field::Hash);
    if (existing == Fields.end())
        Fields.push_back({hash, std::move(bytes)});
    else
        existing->Bytes = std::move(bytes);
    return *this;
}

BinaryObject& BinaryObject::AddChild(quint32 nameHash)
{
    // The child lives on the heap behind its own pointer, so this reference stays valid when
    // `Children` grows.
    return *Children.emplace_back(std::make_unique<BinaryObject>(nameHash));
}

std::vector<BinaryObject*> BinaryObject::GetDescendantChild(quint32 nameHash) const
{
    std::vector<BinaryObject*> found;
    FirstBelow(*this, [&](BinaryObject& object) {
        if (object.NameHash == nameHash && object.Position >= 0)
            found.push_back(&object);
        // Never matching makes `FirstBelow` walk the whole tree, so objects nested in a found one
        // are collected too.
        return false;
    });
    return found;
}

BinaryObject* BinaryObject::GetDescendantField(quint32 fieldHash, QByteArrayView bytes) const
{
    return FirstBelow(*this, [&](const BinaryObject& object) {
        const QByteArray* field = object.FindField(fieldHash);
        // The null check comes first: an object without the field does not match, even when
        // `bytes` is empty.
        return field && QByteArrayView(*field) == bytes;
    });
}

std::optional<QByteArray> BinaryObject::GetDescendantFieldValue(quint32 fieldHash) const
{
    const BinaryObject* holder =
        FirstBelow(*this, [&](const BinaryObject& object) { return object.FindField(fieldHash) != nullptr; });
    // A field that is present but empty gives an empty value, which differs from none.
    return holder ? std::optional(*holder->FindField(fieldHash)) : std::nullopt;
}

MIXElement BinaryObject::WriteNode(const BinaryObject& object)
{
    using namespace StringExtensions;
    MIXElement element("object", {}, {{"hash", HashToHex(object.NameHash)}});
    for (const Field& field : object.Fields)
        element.Add("field", ByteArrayToHexViaLookup32(field.Bytes),
                    {{"hash", HashToHex(field.Hash)}, {"type", "BinHex"}});
    for (const auto& child : object.Children)
        element.Add(WriteNode(*child));
    return element;
}
