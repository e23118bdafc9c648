/*
 * Loads an editor's rows from the game, lays the values of the player's package over them, and
 * writes the changed rows back as a new package. The game is read first, because the package's
 * nodes are matched to existing rows by their key. Failures while loading become an
 * EditorOpenError whose cause tells a damaged game file from a damaged package. Saving builds the
 * document from the rows alone and takes nothing over from the old package.
 */
#include "ModInstallerData/editors/values/EditorPackage.h"

#include "ModInstallerData/editors/values/GameData.h"
#include "ModInstallerData/editors/values/ReplaceNodes.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "ModInstallerDataCore/formats/ZipWriter.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <QHash>
#include <QSet>

namespace
{
const QString DocumentName = QStringLiteral("info_replace.xml");
const QString EditorChangesCategory = QStringLiteral("19");

MIXDocument ReadDocument(const Platform::NativePath& path)
{
    const ZipReader zip(path);
    // The document is found in any folder of the zip and in any case of its name; the first match
    // is used.
    for (const ZipEntry& entry : zip.Entries())
        if (Platform::FileNameOf(entry.FullName).toLower() == DocumentName)
            return MIXDocument::Load(zip.Read(entry));
    throw FormatError("There is no " + DocumentName);
}

/// By `EditorEntry::Id`; of two nodes for one row the first counts.
QHash<QString, const MIXElement*> RowNodes(const EditorDefinition& editor, const MIXElement& root)
{
    // Where rows are files, a row's node is a `Replace` keyed by its `RequiredFile`. Otherwise it
    // is an object with the row's hash, keyed by its `primaryKey`. The pointers lead into `root`,
    // so the document must outlive the map.
    const bool rowsAreFiles = editor.GameFile.isEmpty();
    const QString rowHash = StringExtensions::HashToHex(editor.RowObject);
    QHash<QString, const MIXElement*> nodes;
    for (const MIXElement* node : root.Descendants())
    {
        if (rowsAreFiles ? node->Name != u"Replace" : node->AttributeValue("hash") != rowHash)
            continue;
        const QString id = rowsAreFiles ? node->AttributeValue("RequiredFile") : node->ElementValue("primaryKey");
        if (!nodes.contains(id))
            nodes.insert(id, node);
    }
    return nodes;
}

MIXElement Header(const EditorDefinition& editor, const QString& editionCode)
{
    MIXElement root("PackageInfoReplace");
    root.Add("Games").Add("Game", editionCode);
    root.Add("Name", editor.PackageName);
    root.Add("Description");
    root.Add("Category", EditorChangesCategory);
    if (!editor.OnlyOne.isEmpty())
        root.Add("OnlyOnes").Add("OnlyOne", editor.OnlyOne);
    return root;
}
} // namespace

// Both arguments are kept by reference and must outlive the package.
EditorPackage::EditorPackage(const EditorDefinition& editor, const CoreClass& engine)
    : Editor(editor), Path(Platform::EntryOf(engine.PackagesPath(), editor.PackageFile)), core(engine)
{
}

EditorEntries EditorPackage::Load() const
{
    EditorEntries entries = ReadGame();
    if (Platform::FileExists(Path))
        ReadPackage(entries);
    return entries;
}

EditorEntries EditorPackage::ReadGame() const
try
{
    Editor.Log("Searching and getting " + Editor.SourceName + "...");
    EditorEntries entries = Editor.ReadGame(GameData(core));

    // The package could address only the first of two rows with one key.
    QSet<QString> ids;
    for (const auto& entry : entries)
    {
        if (ids.contains(entry->Id))
            throw FormatError("The key " + entry->Id + " occurs twice");
        ids.insert(entry->Id);
    }
    Editor.Log("Found and converted!");
    return entries;
}
catch (const FormatError&)
{
    // Only a FormatError is turned into this cause. An EditorOpenError from GameData is not caught
    // here and keeps its own.
    throw EditorOpenError(EditorOpenError::Cause::GameFileDamaged, ExceptionText());
}

void EditorPackage::ReadPackage(const EditorEntries& entries) const
try
{
    const MIXDocument document = ReadDocument(Path);
    Editor.Log("Custom " + Editor.RowNoun + " package found!");
    const auto nodes = RowNodes(Editor, document.Root);
    // The list is const but its rows are not, so they are changed in place. A node whose key
    // belongs to no row is passed over, and the next save leaves it out.
    for (const auto& entry : entries)
        if (const MIXElement* node = nodes.value(entry->Id))
            entry->ReadPackage(*node);
}
catch (const Error&)
{
    throw EditorOpenError(EditorOpenError::Cause::PackageDamaged, Path.Text() + ": " + ExceptionText());
}

void EditorPackage::Save(const EditorEntries& entries) const
{
    MIXDocument document(MIXDeclaration(), Header(Editor, core.EditionCode));
    MIXElement& replaces = document.Root.Add("Replaces");
    // Rows of a shared game file all go under one replace node for that file; otherwise each row
    // writes directly below `Replaces`.
    MIXElement& parent = Editor.GameFile.isEmpty() ? replaces : AddReplace(replaces, Editor.GameFile);
    for (const auto& entry : entries)
    {
        // This check must come before the mending, which can itself make a row count as changed.
        // An untouched row with an odd switch thus stays out of the package.
        if (!entry->IsChanged())
            continue;
        entry->MendSwitches();
        entry->WritePackage(parent, core.Game);
    }

    ZipWriter zip;
    zip.Add(DocumentName, document.ToBytes());
    Platform::CreateFolder(core.PackagesPath());
    zip.Save(Path);
    Editor.Log("Saved.");
}
