/*
 * Collects the parts of a mod package in memory and writes them as an info document, a ZIP or 7z
 * container, or a modpack. The chained calls fill two stores: an element tree in `root` and named
 * bytes in `entries`. Files and scripts go into both, as the document refers to the entry by name.
 * Nothing is fixed until output, when `KindOf` picks the document's name from the lists in the
 * tree and `AllEntries` puts the document before the other entries.
 */
#include "tools/samples/PackageBuilder.h"

#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/formats/Md5.h"
#include "ModInstallerDataCore/formats/StreamHelpers.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "ModInstallerDataCore/formats/ZipWriter.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "tools/samples/SampleGame.h"
#include "tools/samples/SevenZip.h"

namespace SampleGames
{
namespace
{
struct DocumentKind
{
    const char* BodyElement;
    const char* Root;
    const char* FileName;
};

// The first list found decides, in the order of `Kinds`; a document with none of the three is a
// plain "PackageInfo", even when it has no "Files" either.
DocumentKind KindOf(const MIXElement& root)
{
    constexpr DocumentKind Kinds[] = {{"Replaces", "PackageInfoReplace", "info_replace.xml"},
                                      {"BinaryReplaces", "PackageInfoBinary", "info_binary.xml"},
                                      {"Scripts", "PackageInfoScript", "info_script.xml"}};
    for (const DocumentKind& kind : Kinds)
        if (root.Element(kind.BodyElement))
            return kind;
    return {"Files", "PackageInfo", "info.xml"};
}

// Copies names, values and attributes at each depth. `from` itself is left out, which lets the
// caller give the children a parent of another name.
void CopyChildren(const MIXElement& from, MIXElement& to)
{
    for (const MIXElement* child : from.Elements())
        CopyChildren(*child, to.Add(child->Name, child->Value, child->Attributes()));
}
} // namespace

PackageBuilder::PackageBuilder(const QString& name) : root("PackageInfo")
{
    if (!name.isEmpty())
        Set("Name", name);
}

PackageBuilder& PackageBuilder::Set(const QString& element, const QString& text)
{
    root.Add(element, text);
    return *this;
}

PackageBuilder& PackageBuilder::ForGame(GameType game)
{
    AddToList("Games", "Game", {}, {}).Value = Edition::Of(game).Code;
    return *this;
}

PackageBuilder& PackageBuilder::OnlyOne(const QString& group)
{
    AddToList("OnlyOnes", "OnlyOne", {}, {}).Value = group;
    return *this;
}

PackageBuilder& PackageBuilder::Dependency(const QString& action, const QStringList& fileNames, Attributes attributes)
{
    MIXElement& dependency = AddToList("Dependencies", "Dependency", {}, std::move(attributes));
    if (!action.isEmpty())
        dependency.SetAttribute("Action", action);
    for (const QString& fileName : fileNames)
        dependency.Add("Package", fileName);
    return *this;
}

PackageBuilder& PackageBuilder::Option(const QString& id, const QString& name, const std::vector<OptionValue>& values)
{
    MIXElement& option = AddToList("Options", "Option", {{"ID", id}, {"Name", name}}, {});
    for (const OptionValue& value : values)
    {
        MIXElement& element = option.Add("Value", {}, {{"Name", value.Name}});
        for (const QString& text : value.Texts)
            element.Add("Text", text);
    }
    return *this;
}

PackageBuilder& PackageBuilder::HeaderPicture(const QString& caption, const QString& fileName, const QByteArray& bytes)
{
    // Counts up before use, so the first picture fills "Header1" and "HeaderPicture1".
    const QString number = QString::number(++headerPictures);
    return Set("Header" + number, caption).Set("HeaderPicture" + number, fileName).Entry(fileName, bytes);
}

PackageBuilder& PackageBuilder::File(const QString& gamePath, const QByteArray& bytes, Attributes attributes)
{
    AddToList("Files", "File", {{"Source", AddSource(gamePath, bytes)}, {"Target", gamePath}}, std::move(attributes));
    return *this;
}

PackageBuilder& PackageBuilder::ExternalFile(const QString& target, const QByteArray& bytes, Attributes attributes)
{
    AddToList("ExternalFiles", "File", {{"Source", AddSource(target, bytes)}, {"Target", target}},
              std::move(attributes));
    return *this;
}

PackageBuilder& PackageBuilder::Replace(const QString& gamePath, const QString& nodes, Attributes attributes)
{
    // The wrapper gives the parser a single root, as `nodes` may hold several elements. The parsed
    // document is a temporary, which lasts until this statement ends, so its nodes have to be
    // copied.
    CopyChildren(MIXDocument::Parse("<Replace>" + nodes + "</Replace>").Root,
                 AddToList("Replaces", "Replace", {{"RequiredFile", gamePath}}, std::move(attributes)));
    return *this;
}

PackageBuilder& PackageBuilder::BinaryReplace(const QString& binary, const QString& find, const QString& replacement,
                                              Attributes attributes)
{
    MIXElement& element = AddToList("BinaryReplaces", "BinaryReplace", {{"File", binary}}, std::move(attributes));
    element.Add("Find", find);
    element.Add("Replace", replacement);
    return *this;
}

PackageBuilder& PackageBuilder::Script(const QString& fileName, const QByteArray& bytes,
                                       const QByteArrayList& installedForms, Attributes attributes)
{
    MIXElement& script = AddToList("Scripts", "Script", {{"Source", fileName}}, std::move(attributes));
    for (const QByteArray& form : QByteArrayList{bytes} + installedForms)
        script.Add("Hash", Md5::Text(Md5::Of(form)));
    return Entry(fileName, bytes);
}

PackageBuilder& PackageBuilder::Entry(const QString& name, const QByteArray& bytes)
{
    entries.emplace_back(name, bytes);
    return *this;
}

PackageBuilder& PackageBuilder::Child(const QString& folder, const PackageBuilder& child)
{
    // The child's own document comes along as an entry, such as "folder/info.xml". These are
    // copies: what is added to `child` afterwards doesn't get in.
    for (const auto& [name, bytes] : child.AllEntries())
        Entry(folder + '/' + name, bytes);
    return *this;
}

QByteArray PackageBuilder::Document() const
{
    // The root is called "PackageInfo" while it is built. Its children are copied here under an
    // element with the right name, so the builder stays as it was and can take further calls.
    MIXDocument document(MIXDeclaration{}, MIXElement(KindOf(root).Root));
    CopyChildren(root, document.Root);
    return document.ToBytes();
}

QByteArray PackageBuilder::ToBytes() const
{
    ZipWriter zip;
    for (const auto& [name, bytes] : AllEntries())
        zip.Add(name, bytes);
    return zip.ToBytes();
}

QByteArray PackageBuilder::BytesFor(const QString& fileName) const
{
    if (fileName.endsWith(".k2", Qt::CaseInsensitive))
        return Document();
    return fileName.endsWith(".k5", Qt::CaseInsensitive) ? SevenZipBytes(AllEntries()) : ToBytes();
}

QString PackageBuilder::Save(const QString& path) const
{
    Platform::CreateFolder(Platform::FolderOf(path));
    Platform::ReplaceFile(path, BytesFor(path));
    return path;
}

// Lists are made on first use and shared by later calls, so two files end up in one "Files". The
// attributes in `first` come before those in `further`.
MIXElement& PackageBuilder::AddToList(const QString& list, const QString& element, Attributes first, Attributes further)
{
    first.insert(first.end(), further.begin(), further.end());
    MIXElement* existing = root.Element(list);
    return (existing ? *existing : root.Add(list)).Add(element, {}, std::move(first));
}

QString PackageBuilder::AddSource(const QString& target, const QByteArray& bytes)
{
    // Numbered, as several sources may have one target.
    QString name = QString("files/%1-%2").arg(entries.size()).arg(Platform::FileNameOf(target));
    // This makes `entries` longer, which is what gives the next source another number.
    Entry(name, bytes);
    return name;
}

std::vector<std::pair<QString, QByteArray>> PackageBuilder::AllEntries() const
{
    auto all = entries;
    // Built from the present tree at each call and not stored in `entries`, so later changes can't
    // leave an old document behind.
    all.emplace(all.begin(), KindOf(root).FileName, Document());
    return all;
}

QByteArray ModpackBytes(GameType game, const QString& name,
                        const std::vector<std::pair<QString, QByteArray>>& packageFiles)
{
    // Writes the header for a first file that starts at `offset`; each later one starts where the
    // one before it ends.
    const auto header = [&](quint64 offset) {
        ByteWriter writer;
        writer.Bytes("IMVK");
        writer.Value(static_cast<quint8>(game));
        writer.Value<quint32>(1);
        writer.String(name);
        writer.Value(static_cast<quint32>(packageFiles.size()));
        for (const auto& [fileName, bytes] : packageFiles)
        {
            writer.String(fileName);
            writer.Bytes(Md5::Of(bytes));
            writer.Value(offset);
            writer.Value<quint64>(bytes.size());
            offset += bytes.size();
        }
        return writer.Data;
    };
    // The offsets count from the start of the modpack, so they depend on the header's own length.
    // As an offset takes the same room whatever its value, a first pass with 0 measures it. With a
    // header of 100 bytes and files of 10 and 20, the offsets are 100 and 110.
    QByteArray modpack = header(header(0).size());
    for (const auto& file : packageFiles)
        modpack += file.second;
    return modpack;
}

QString RuleNodes(const QString& rule, const QString& value)
{
    using StringExtensions::HashToHex;
    // One `arg` call fills the five places at once, so a "%1" within `rule` or `value` stays as it
    // is.
    return QString(R"(<object hash="%1"><primaryKey hash="%2" type="String">%3</primaryKey>)"
                   R"(<field hash="%4" type="Float32">%5</field></object>)")
        .arg(HashToHex(RuleObject), HashToHex(RuleName), rule, HashToHex(RuleValue), value);
}
} // namespace SampleGames
