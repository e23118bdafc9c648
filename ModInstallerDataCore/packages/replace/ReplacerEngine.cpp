/*
 * Applies the edits of one or more packages to a single game file in memory, and gives out the new
 * bytes only if all of them succeed. Every edit is parsed before the first is applied, because the
 * index must know in advance what will be looked up. `FileEditor` then takes the edits in order,
 * each one seeing the results of those before it. The work is done on local objects, and the lock
 * is held only while the result fields change.
 */
#include "ModInstallerDataCore/packages/replace/ReplacerEngine.h"

#include "ModInstallerDataCore/formats/BinaryObjectFile.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/packages/model/OptionMarkers.h"
#include "ModInstallerDataCore/packages/replace/IndexedObjects.h"
#include "ModInstallerDataCore/platform/Error.h"

namespace
{
void Log(const Package& package, const QString& gameFile, const QString& text)
{
    Logging::Write("ReplacePackage - " + package.ShownName() + " - " + gameFile + " - " + text);
}

/// The edits of all packages to one file.
class FileEditor
{
public:
    FileEditor(const QString& gameFile, BinaryObject& root, std::span<const ReplaceNode> edits)
        : gameFile(gameFile), objects(root, edits)
    {
    }

    /// Lets the content of `node` act on the object `id`.
    void Apply(const Package& package, const ReplaceNode& node, IndexedObjects::Id id = IndexedObjects::Root)
    {
        // Clearing comes first, so that the objects this node adds are kept. Its other children
        // can then no longer find what was cleared.
        if (node.ClearsChildren)
            objects.RemoveChildren(id);
        for (const BinaryObject::Field& field : node.Fields)
            objects.SetField(id, field);
        for (const ReplaceNode& child : node.Children)
        {
            // An added object goes directly below this one, while an addressed one may be at any
            // depth below it. If it is missing, a node without keys is skipped, but one with keys
            // ends the work on the whole file.
            if (child.AddsObject)
                Add(package, child, id);
            else if (const auto addressed = objects.FindBelow(id, child))
                Apply(package, child, *addressed);
            else if (child.Keys.empty())
                Log(package, gameFile, "Skipped, as there is no " + child.Describe());
            else
                throw FormatError("There is no " + child.Describe());
        }
    }

    // Collected instead of thrown, so that the remaining edits still run and their duplicates are
    // found too.
    QStringList DuplicateIdPackages;

private:
    void Add(const Package& package, const ReplaceNode& node, IndexedObjects::Id parent)
    {
        // An object without keys has no ID that could be duplicated.
        const auto sibling = node.Keys.empty() ? std::nullopt : objects.FindChild(parent, node);
        if (!sibling)
        {
            addedBy.emplace(objects.AddChild(parent, node), &package);
            return;
        }
        Log(package, gameFile, "Duplicated ID: " + node.Describe());
        DuplicateIdPackages << package.ShownName();
        // If the file itself had the sibling, only the current package is named. If A added it and
        // B adds it again, the list gets B and then A.
        if (const auto other = addedBy.find(*sibling); other != addedBy.end())
            DuplicateIdPackages << other->second->ShownName();
    }

    QString gameFile;
    IndexedObjects objects;
    std::unordered_map<IndexedObjects::Id, const Package*> addedBy;
};
} // namespace

std::optional<QByteArray> ReplacerEngine::ReplacePackage_ProccessOnFile(const QString& gameFile,
                                                                        QByteArrayView original,
                                                                        const std::vector<Edit>& edits,
                                                                        const std::atomic<bool>& cancelled)
{
    if (edits.empty())
        return original.toByteArray();

    // Follows the edit being worked on, so that an error is reported for the right package. If the
    // file itself cannot be read, the first package is named.
    const Package* atWork = edits.front().Owner;
    try
    {
        BinaryObjectFile file;
        file.Deserialize(original);

        std::vector<ReplaceNode> nodes;
        for (const Edit& edit : edits)
        {
            atWork = edit.Owner;
            nodes.push_back(ReplaceNode::Parse(*edit.Replace->Nodes, OptionMarkers(*atWork)));
        }

        FileEditor editor(gameFile, file.Root, nodes);
        for (size_t index = 0; index < edits.size(); ++index)
        {
            // Checked between edits only; a cancelled run leaves both result fields as they were.
            if (cancelled)
                return std::nullopt;
            atWork = edits[index].Owner;
            editor.Apply(*atWork, nodes[index]);
        }
        if (editor.DuplicateIdPackages.isEmpty())
            return file.Serialize();

        const std::lock_guard lock(resultsMutex);
        DuplicateIdPackages << editor.DuplicateIdPackages;
    }
    catch (const FormatError& error)
    {
        // `ReportError` takes the lock itself, so the caller must not hold it.
        ReportError(*atWork, gameFile, error.what());
    }
    return std::nullopt;
}

void ReplacerEngine::ReportError(const Package& package, const QString& gameFile, const QString& reason, Problem kind)
{
    Log(package, gameFile, reason);
    const std::lock_guard lock(resultsMutex);
    // Later errors are logged but not kept.
    if (!ReplaceError)
        ReplaceError = {package.ShownName(), gameFile, kind};
}

void ReplacerEngine::ClearResults()
{
    // Without clearing, the first error of an earlier run would hide those of the next.
    const std::lock_guard lock(resultsMutex);
    DuplicateIdPackages.clear();
    ReplaceError.reset();
}
