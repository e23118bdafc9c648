/*
 * Finds the objects that a list of edits names, after one walk of the object tree. The constructor
 * first collects the names and keys that the nodes will look up, then numbers the objects and
 * lists each under the wanted names and keys that it has. A lookup takes the shortest list that
 * fits the node and checks its candidates against the objects as they are now. Edits have to go
 * through this class, or the slots and lists no longer agree with the tree.
 */
#include "ModInstallerDataCore/packages/replace/IndexedObjects.h"

#include <QHashFunctions>

#include <algorithm>

IndexedObjects::IndexedObjects(BinaryObject& root, std::span<const ReplaceNode> edits)
{
    for (const ReplaceNode& edit : edits)
    {
        for (const ReplaceNode& node : edit.Children)
            Want(node);
    }
    IndexTree(root, Root);
}

void IndexedObjects::Want(const ReplaceNode& node)
{
    WantedName& name = wanted[node.NameHash];
    // A node without keys can be found by its name only, so it needs the list of all objects of
    // that name.
    if (node.Keys.empty())
        name.All.emplace();
    for (const auto& [hash, bytes] : node.Keys)
        name.ByKey[hash].try_emplace(bytes);
    // The children of an adding node are built together with it and not looked up.
    if (node.AddsObject)
        return;
    for (const ReplaceNode& child : node.Children)
        Want(child);
}

void IndexedObjects::IndexTree(BinaryObject& object, Id parent)
{
    const Id id = IndexObject(object, parent);
    for (const auto& child : object.Children)
        IndexTree(*child, id);
    // Known only once all children are numbered. With A and C below the root and B below A, the
    // numbers are root 0, A 1, B 2, C 3; A ends at 3 and the root at 4.
    slots[id].End = static_cast<Id>(slots.size());
}

IndexedObjects::Id IndexedObjects::IndexObject(BinaryObject& object, Id parent)
{
    const auto id = static_cast<Id>(slots.size());
    slots.push_back({&object, parent, id + 1});
    if (const auto name = wanted.find(object.NameHash); name != wanted.end())
    {
        if (name->second.All)
            name->second.All->push_back(id);
        for (const BinaryObject::Field& field : object.Fields)
            IndexField(name->second, field, id);
    }
    return id;
}

void IndexedObjects::IndexField(WantedName& name, const BinaryObject::Field& field, Id id)
{
    const auto values = name.ByKey.find(field.Hash);
    if (values == name.ByKey.end())
        return;
    // Inserting in order matters when `SetField` lists a low number late: `Find` relies on
    // ascending lists for its binary search.
    if (const auto candidates = values->second.find(field.Bytes); candidates != values->second.end())
        candidates->second.insert(std::ranges::upper_bound(candidates->second, id), id);
}

// The node must come from the edits given to the constructor; for another one, `at` or `value` may
// throw.
const IndexedObjects::Candidates& IndexedObjects::FewestCandidates(const ReplaceNode& node) const
{
    const WantedName& name = wanted.at(node.NameHash);
    const Candidates* fewest = nullptr;
    for (const auto& [hash, bytes] : node.Keys)
    {
        const Candidates& candidates = name.ByKey.at(hash).at(bytes);
        if (!fewest || candidates.size() < fewest->size())
            fewest = &candidates;
    }
    return fewest ? *fewest : name.All.value();
}

std::optional<IndexedObjects::Id> IndexedObjects::Find(const ReplaceNode& node, Id first, Id end,
                                                       std::optional<Id> parent) const
{
    const Candidates& candidates = FewestCandidates(node);
    for (auto id = std::ranges::lower_bound(candidates, first); id != candidates.end() && *id < end; ++id)
    {
        const Slot& slot = slots[*id];
        if (slot.Object && (!parent || slot.Parent == parent) && node.Matches(*slot.Object))
            return *id;
    }
    return std::nullopt;
}

std::optional<IndexedObjects::Id> IndexedObjects::FindBelow(Id scope, const ReplaceNode& node) const
{
    return Find(node, scope + 1, slots[scope].End, std::nullopt);
}

std::optional<IndexedObjects::Id> IndexedObjects::FindChild(Id parent, const ReplaceNode& node) const
{
    // The file's own children come first. Added objects lie outside their parent's range, so they
    // are sought from the root's end onwards, by parent.
    const std::optional<Id> own = Find(node, parent + 1, slots[parent].End, parent);
    return own ? own : Find(node, slots[Root].End, static_cast<Id>(slots.size()), parent);
}

void IndexedObjects::SetField(Id id, const BinaryObject::Field& field)
{
    BinaryObject& object = *slots[id].Object;
    object.SetField(field.Hash, field.Bytes);
    if (const auto name = wanted.find(object.NameHash); name != wanted.end())
        IndexField(name->second, field, id);
}

IndexedObjects::Id IndexedObjects::AddChild(Id parent, const ReplaceNode& node)
{
    BinaryObject& child = slots[parent].Object->AddChild(node.NameHash);
    node.Build(child);
    // Only the added object itself gets a number; what `Build` made below it gets none.
    return IndexObject(child, parent);
}

void IndexedObjects::RemoveChildren(Id id)
{
    const Id end = slots[id].End;
    for (Id below = id + 1; below < end; ++below)
        slots[below].Object = nullptr;
    // Objects added below the removed ones, or below `id` itself, are outside the range and are
    // recognised by their parent's number.
    for (Slot& added : std::span(slots).subspan(slots[Root].End))
    {
        if (added.Parent >= id && added.Parent < end)
            added.Object = nullptr;
    }
    slots[id].Object->Children.clear();
}
