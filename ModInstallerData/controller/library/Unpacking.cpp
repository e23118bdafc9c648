/*
 * Writes a package from a modpack as a separate file, without the marks of that modpack where its
 * format allows. The checksum is verified first, and then the kind of container decides: a ZIP is
 * rebuilt entry by entry, a bare document is rewritten, and other kinds are copied byte for byte.
 * The first two share the same text cleaning, which works on patterns instead of a parsed document
 * so that the author's layout survives.
 */
#include "ModInstallerData/controller/library/Unpacking.h"

#include "ModInstallerDataCore/formats/StreamHelpers.h"
#include "ModInstallerDataCore/formats/ZipReader.h"
#include "ModInstallerDataCore/formats/ZipWriter.h"
#include "ModInstallerDataCore/packages/containers/ModPack.h"
#include "ModInstallerDataCore/packages/containers/PackageFileStream.h"
#include "ModInstallerDataCore/packages/containers/PackageKind.h"
#include "ModInstallerDataCore/packages/loading/InfoDocuments.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <QRegularExpression>

namespace Unpacking
{
namespace
{
/// Matches `pattern` wherever it is markup, and not merely quoted in a comment or a CDATA section.
QRegularExpression Markup(const QString& pattern)
{
    // A comment or CDATA section is matched first and then made to fail with the search resuming
    // behind it, so "<!-- <ParentDir/> -->" stays untouched. `pattern` may hold alternatives of
    // its own, since it stands last in the alternation.
    return QRegularExpression(R"((?:<!--.*?-->|<!\[CDATA\[.*?\]\]>)(*SKIP)(*FAIL)|)" + pattern,
                              QRegularExpression::DotMatchesEverythingOption | QRegularExpression::MultilineOption);
}

void RewriteZip(std::unique_ptr<QIODevice> source, const Platform::FilePath& destination, const QStringList& issuerIds)
{
    const ZipReader reader(std::move(source));
    ZipWriter writer;
    for (const ZipEntry& entry : reader.Entries())
    {
        // Links are left out of the new archive. Entries that are not info documents are carried
        // over without going through the text cleaning.
        if (entry.IsLink)
            continue;
        if (InfoKindOf(Platform::FileNameOf(entry.FullName)))
            writer.Add(entry.FullName, WithoutModpackMarks(reader.Read(entry), issuerIds));
        else
            writer.Copy(reader, entry);
    }
    writer.Save(destination);
}
} // namespace

bool CopyOut(const PackageLoadData& package, const Platform::FilePath& destination, const QStringList& issuerIds)
{
    // Once it is loose, nothing could tell any more that it was damaged.
    ModPack::VerifyChecksum(package);

    std::unique_ptr<QIODevice> source = PackageFileStream::Open(package);
    switch (PackageKindOf(package.FileName))
    {
    case PackageKind::Zip:
        RewriteZip(std::move(source), destination, issuerIds);
        return true;
    case PackageKind::BareDocument:
        Platform::ReplaceFile(destination,
                              WithoutModpackMarks(IO::StreamHelpers::ReadBytes(*source, source->size()), issuerIds));
        return true;
    default:
        Platform::FileReplacement copy(destination);
        copy.WriteFrom(*source, source->size());
        copy.Commit();
        return false;
    }
}

QByteArray WithoutModpackMarks(const QByteArray& document, const QStringList& issuerIds)
{
    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    const QString original = QString::fromUtf8(document.startsWith(byteOrderMark) ? document.mid(3) : document);

    // The element takes its line along only when nothing else stands on it.
    const QString element = R"((?><ParentDir(?:\s[^>]*?)?(?:/>|>.*?</ParentDir\s*>)))";
    QString text = original;
    // The whole-line alternative must come first. An indented element alone on its line goes with
    // its line break, while "<a/><ParentDir/>" becomes "<a/>". The atomic group keeps a failed
    // line match from stretching to a later closing tag.
    text.remove(Markup(R"(^[ \t]*)" + element + R"([ \t]*\R|)" + element));
    // `\K` keeps the tag's name out of the removal: with the ID "ab", "<PackageInfo_ab>" becomes
    // "<PackageInfo>". The lookahead leaves "_abc" alone.
    for (const QString& id : issuerIds)
        text.remove(Markup(R"(</?PackageInfo[A-Za-z]*\K_)" + QRegularExpression::escape(id) + R"((?=[\s/>]))"));
    // This comparison must come before the line ends are changed, or a document without marks
    // would be rewritten for its line ends alone.
    if (text == original)
        return document;

    static const QRegularExpression lineEnd("\r\n?|\n");
    text.replace(lineEnd, "\r\n");
    return byteOrderMark + text.toUtf8() + (text.endsWith(u'\n') ? "" : "\r\n");
}
} // namespace Unpacking
