/*
 * Picks the info documents out of a container by file name, limits their total size and parses
 * them. InfoEntries chooses the entries for both the size check and the reading, so the two agree
 * on what counts. ReadInfoDocuments repeats the size check before it visits the first entry, then
 * lets the root element decide whether a parsed document is kept, left out or refused.
 */
#include "ModInstallerDataCore/packages/loading/InfoDocuments.h"

#include "ModInstallerDataCore/formats/ShownText.h"
#include "ModInstallerDataCore/packages/containers/PackageArchive.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <algorithm>

namespace
{
struct KindNames
{
    InfoKind Kind;
    QLatin1String FileName;
    QLatin1String RootName;
};

constexpr KindNames Kinds[] = {
    {InfoKind::Files, QLatin1String("info.xml"), QLatin1String("PackageInfo")},
    {InfoKind::Replace, QLatin1String("info_replace.xml"), QLatin1String("PackageInfoReplace")},
    {InfoKind::Binary, QLatin1String("info_binary.xml"), QLatin1String("PackageInfoBinary")},
    {InfoKind::Script, QLatin1String("info_script.xml"), QLatin1String("PackageInfoScript")},
};
} // namespace

std::optional<QString> InfoDocument::PackageName() const
{
    const MIXElement* name = Root().Element("Name");
    if (!name)
        return std::nullopt;
    // Cutting at "\n" and then at "\r" handles both kinds of line end: "Tank\r\nmore" gives
    // "Tank". An element that is present but empty still counts as a name here.
    return ShownText::Bounded(name->Value.section(u'\n', 0, 0).section(u'\r', 0, 0));
}

std::optional<InfoKind> InfoKindOf(const QString& fileName)
{
    for (const KindNames& row : Kinds)
    {
        if (fileName.compare(row.FileName, Qt::CaseInsensitive) == 0)
            return row.Kind;
    }
    return std::nullopt;
}

QString PlainRootName(InfoKind kind)
{
    // The search result is used without a check for the end, so each InfoKind needs its row in
    // Kinds.
    return std::ranges::find(Kinds, kind, &KindNames::Kind)->RootName;
}

const MIXElement* parseRootName(const QString& rootName, const MIXDocument& document, const QStringList& issuerIds)
{
    const QString& name = document.Root.Name;
    // With the root name "PackageInfo" and the issuer "abc", "PackageInfo_abc" is accepted, while
    // "PackageInfoReplace" fails at the underscore. The prefix test runs first because it
    // guarantees that the name is long enough to be sliced.
    const bool accepted =
        name == rootName || (name.startsWith(rootName + u'_') && issuerIds.contains(name.sliced(rootName.size() + 1)));
    // The result points into the document, so it is valid only as long as the document lives.
    return accepted ? &document.Root : nullptr;
}

namespace
{
std::vector<const PackageArchiveEntry*> InfoEntries(const PackageArchive& archive)
{
    std::vector<const PackageArchiveEntry*> wanted;
    for (const PackageArchiveEntry& entry : archive.Entries())
    {
        // Leaving a document out would install half a mod.
        if (entry.Name.compare(QLatin1String("info_replace.bin"), Qt::CaseInsensitive) == 0)
            throw FormatError("The encrypted form of a document is not supported: " + entry.FullName);
        if (InfoKindOf(entry.Name))
            wanted.push_back(&entry);
    }
    return wanted;
}
} // namespace

qint64 InfoDocumentSize(const PackageArchive& archive)
{
    qint64 size = 0;
    for (const PackageArchiveEntry* entry : InfoEntries(archive))
    {
        // The limit is tested after each entry, so the message can name the one that crossed it.
        size += entry->Size;
        if (size > InfoDocumentBytes)
            throw FormatError(QString("The info documents are larger than %1 MiB, from %2 on")
                                  .arg(InfoDocumentBytes >> 20)
                                  .arg(entry->FullName));
    }
    return size;
}

std::vector<InfoDocument> ReadInfoDocuments(const PackageArchive& archive, const QStringList& issuerIds)
{
    // The container holds every entry to the size that it states.
    InfoDocumentSize(archive);
    std::vector<InfoDocument> documents;
    archive.Visit(InfoEntries(archive), [&](const PackageArchiveEntry& entry, const PackageArchive::EntryReader& read) {
        // InfoEntries lets through only names that have a kind, which is why the optional can be
        // dereferenced.
        const InfoKind kind = *InfoKindOf(entry.Name);
        auto document =
            std::make_shared<const MIXDocument>(DocumentLimits::Parse(entry.FullName, PackageArchive::ReadAll(read)));
        // All four plain root names begin with "PackageInfo". A root such as "PackageInfo_xyz"
        // with an unknown issuer, or "PackageInfoBinary" inside info.xml, therefore throws, while
        // a root such as "Config" drops the document silently.
        if (parseRootName(PlainRootName(kind), *document, issuerIds))
            documents.push_back({entry.FullName, kind, std::move(document)});
        else if (document->Root.Name.startsWith(PlainRootName(InfoKind::Files)))
            throw FormatError(entry.FullName + " has a root that is not accepted");
    });
    return documents;
}
