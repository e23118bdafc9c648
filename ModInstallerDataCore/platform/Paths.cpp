/*
 * Maps stored paths, with their backslashes, drive letters and uncertain letter case, onto entries
 * of a case-sensitive disk, and checks outside names before they are joined to a folder. DiskPath
 * sends a stored path through WithSlashes, ResolvedStoredPath and SpelledAsOnDisk, while a native
 * path skips all three. Each lookup asks the disk anew and keeps no result, so creating or
 * renaming an entry can change the next answer.
 */
#include "ModInstallerDataCore/platform/Paths.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

#include <QDir>
#include <QDirIterator>

#include <sys/stat.h>

#include <algorithm>

namespace Platform
{
namespace
{
QString WithSlashes(QString path)
{
    return path.replace('\\', '/');
}

// Takes ASCII letters only. "C:" and "c:data" count, "é:" does not.
bool BeginsWithDrive(QStringView path)
{
    return path.size() >= 2 && path[1] == ':' && path[0].isLetter() && path[0].unicode() < 0x80;
}

bool Exists(const QString& diskPath)
{
    // lstat does not follow links, so a link whose target is gone still counts as an existing
    // entry.
    struct stat status = {};
    return ::lstat(QFile::encodeName(diskPath), &status) == 0;
}

/// The entries of `folder` that differ from `name` in case only.
QStringList OtherSpellings(const QString& folder, const QString& name)
{
    const QString lowerName = name.toLower();
    QStringList spellings;
    // The added "." makes an empty `folder` list the working directory, which is what a relative
    // path starts from.
    QDirIterator entries(folder + '.', QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext())
    {
        entries.next();
        const QString entry = entries.fileName();
        // Lower-casing and case-insensitive comparison disagree on a few letters, so a match by
        // either is enough.
        if (entry != name && (entry.toLower() == lowerName || entry.compare(name, Qt::CaseInsensitive) == 0))
            spellings.append(entry);
    }
    // A folder is listed in no dependable order; sorting makes the choice between several
    // spellings repeatable.
    spellings.sort();
    return spellings;
}

struct Match
{
    /// Ends with a separator.
    QString Existing;
    // How many leading components `Existing` covers; equal to the size of the list once the whole
    // path was found.
    qsizetype Components;
};

/// Follows as many components as exist. A folder can hold "Games" beside "games" with the rest of the path in only
/// one of them, so every spelling is tried; the exact one wins a tie.
Match LongestMatch(const Match& start, const QStringList& components)
{
    if (start.Components == components.size())
        return start;

    // For "games/data/a.txt" with an empty "games" beside "Games/data", the exact spelling reaches
    // 1 component and "Games" reaches 2, so "Games" wins.
    Match best = start;
    const auto follow = [&](const QString& spelling) {
        const Match found = LongestMatch({start.Existing + spelling + '/', start.Components + 1}, components);
        if (found.Components > best.Components)
            best = found;
    };

    const QString& name = components[start.Components];
    if (Exists(start.Existing + name))
        follow(name);
    // The folder is listed only when the exact spelling did not lead to the end, as nothing could
    // beat a full match.
    if (best.Components < components.size())
        std::ranges::for_each(OtherSpellings(start.Existing, name), follow);
    return best;
}

/// `path`, whose only separator is "/", with each of its components spelled as on disk.
QString SpelledAsOnDisk(const QString& path)
{
    if (Exists(path))
        return path;

    const QStringList components = path.split('/', Qt::SkipEmptyParts);
    const Match match = LongestMatch({path.startsWith('/') ? "/" : "", 0}, components);
    QString resolved = match.Existing;
    for (const QString& missing : components.mid(match.Components))
        resolved += missing + '/';
    // Both the match and the loop leave a "/" at the end, which stays only if the caller wrote
    // one. With just "/games" on disk, "/Games/New/a.txt" becomes "/games/New/a.txt".
    if (!path.endsWith('/'))
        resolved.chop(1);
    return resolved;
}

// "C:/Games" becomes "<prefix>/dosdevices/c:/Games". A missing separator is put in, so "C:Games"
// gives the same and "C:" alone gives the drive's root.
QString ResolvedStoredPath(QString path)
{
    if (BeginsWithDrive(path))
        path =
            WinePrefix() + "/dosdevices/" + path.left(2).toLower() + (path.mid(2, 1) == "/" ? "" : "/") + path.mid(2);
    return SpelledAsOnDisk(path);
}

void CheckOutsideName(const QString& folder, const QString& name)
{
    if (!IsSafeOutsideName(name))
        throw FormatError(QString("The name \"%1\" does not stay inside its folder").arg(name));
    // With no folder, the joined path would start at the working directory or, in the native
    // overload, at "/".
    if (folder.isEmpty())
        throw FormatError(QString("There is no folder for \"%1\"").arg(name));
}
} // namespace

NativePath NativePath::Folder() const
{
    return NativePath(path.left(path.lastIndexOf('/') + 1));
}

QString NativePath::FileName() const
{
    return path.mid(path.lastIndexOf('/') + 1);
}

NativePath DiskPath(const FilePath& given)
{
    // The system would cut the path at a zero character and open something else.
    if (given.Shown().isEmpty() || given.Shown().contains(QChar::Null))
        return {};
    if (given.IsNative())
        return NativePath(given.Shown());
    return NativePath(ResolvedStoredPath(WithSlashes(given.Shown())));
}

NativePath WithCaseOnDisk(const NativePath& path)
{
    if (path.IsEmpty() || path.Text().contains(QChar::Null))
        return path;
    return NativePath(SpelledAsOnDisk(path.Text()));
}

NativePath EntryOf(const NativePath& folder, const QString& name)
{
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/') || name.contains(QChar::Null))
        throw FormatError(QString("\"%1\" is not the name of one entry").arg(name));
    if (Exists(folder.Text() + name))
        return folder + name;
    const QStringList spellings = OtherSpellings(folder.Text(), name);
    return folder + (spellings.isEmpty() ? name : spellings.first());
}

bool IsSafeOutsideName(const QString& name)
{
    // An empty first component means an empty name or a leading separator, an empty last one a
    // trailing separator. "..", like a drive, is refused at any position, so "a\..\b" fails
    // although it would stay inside.
    const QStringList components = WithSlashes(name).split('/');
    return !name.contains(QChar::Null) && !components.first().isEmpty() && !components.last().isEmpty() &&
           components.last() != "." && !components.contains("..") && std::ranges::none_of(components, BeginsWithDrive);
}

QString JoinOutsideName(const QString& folder, const QString& name)
{
    CheckOutsideName(folder, name);
    // An empty file name means that `folder` is empty or already ends with either separator. The
    // name keeps its own separators, which DiskPath converts later.
    return FileNameOf(folder).isEmpty() ? folder + name : folder + '/' + name;
}

NativePath JoinOutsideName(const NativePath& folder, const QString& name)
{
    CheckOutsideName(folder.Text(), name);
    // Nothing translates a native path later, so a "\" left here would become part of a file's
    // name.
    const QString below = WithSlashes(name);
    return folder.Text().endsWith('/') ? folder + below : folder + '/' + below;
}

QString FolderOf(const QString& path)
{
    // Without a separator both searches give -1, so the length is 0 and the folder is empty.
    return path.left(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

QString FileNameOf(const QString& path)
{
    return path.mid(FolderOf(path).size());
}

bool IsPathArgument(const QString& argument)
{
    // A leading "-" rules an argument out before the disk is asked. A ".k3p" name counts even if
    // no such file exists, so that opening it can report the error.
    return !argument.startsWith('-') &&
           (argument.endsWith(".k3p", Qt::CaseInsensitive) || FileExists(NativePath(argument)));
}

QString WinePrefix()
{
    const QString chosen = qEnvironmentVariable("WINEPREFIX");
    return QDir::cleanPath(chosen.isEmpty() ? QDir::homePath() + "/.wine" : chosen);
}
} // namespace Platform
