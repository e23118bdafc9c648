#pragma once

#include "ModInstallerDataCore/packages/replace/ReplaceNode.h"

#include <span>
#include <unordered_map>

/// The objects of one file, edited through an index, so that no edit has to walk the tree. Only the names and keys
/// that the nodes ask for are indexed, in a single walk.
///
/// The file's objects are numbered in file order, which makes everything below an object one range of numbers. Added
/// objects get numbers past all those ranges, and so are never addressed.
class IndexedObjects
{
public:
    using Id = quint32;
    static constexpr Id Root = 0;

    /// `edits` are the nodes that will be looked up, with all below them.
    IndexedObjects(BinaryObject& root, std::span<const ReplaceNode> edits);

    /// The first of the file's own objects below `scope` that the node matches.
    std::optional<Id> FindBelow(Id scope, const ReplaceNode& node) const;
    /// A child of `parent` that the node matches, be it the file's own or added.
    std::optional<Id> FindChild(Id parent, const ReplaceNode& node) const;

    void SetField(Id id, const BinaryObject::Field& field);
    Id AddChild(Id parent, const ReplaceNode& node);
    void RemoveChildren(Id id);

private:
    struct Slot
    {
        /// Null once the object is removed.
        BinaryObject* Object;
        Id Parent;
        /// The number after the last object below this one.
        Id End;
    };

    /// Ascending. An object stays listed when its field changes, so every candidate is checked before it counts.
    using Candidates = std::vector<Id>;

    struct WantedName
    {
        std::optional<Candidates> All;
        /// By field hash, then by the field's bytes.
        std::unordered_map<quint32, std::unordered_map<QByteArray, Candidates>> ByKey;
    };

    void Want(const ReplaceNode& node);
    void IndexTree(BinaryObject& object, Id parent);
    Id IndexObject(BinaryObject& object, Id parent);
    static void IndexField(WantedName& name, const BinaryObject::Field& field, Id id);

    const Candidates& FewestCandidates(const ReplaceNode& node) const;
    std::optional<Id> Find(const ReplaceNode& node, Id first, Id end, std::optional<Id> parent) const;

    std::vector<Slot> slots;
    std::unordered_map<quint32, WantedName> wanted;
};
