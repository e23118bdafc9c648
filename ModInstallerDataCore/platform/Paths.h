#pragma once

#include <QString>

#include <utility>

// Two kinds of path reach the platform layer. A stored path comes from the games' and the program's own records and
// settings and keeps their form: either separator, perhaps a drive letter, often lower-cased. A native path is one this
// system gave (a folder listing, a file picker, a dropped file, the command line) or one the program built from such a
// path: "\" is an ordinary character in it, and it is used exactly as written. A plain `QString` is a stored path; a
// native path has its own type, so that a name read from a folder can never be taken for a stored path.
namespace Platform
{
/// A path on this system, used exactly as written. Whatever is appended to it is taken as it is too.
class NativePath
{
public:
    NativePath() = default;
    explicit NativePath(QString path) : path(std::move(path)) {}

    const QString& Text() const { return path; }
    bool IsEmpty() const { return path.isEmpty(); }

    /// Everything up to and including the last "/"; empty when there is none.
    NativePath Folder() const;
    /// What follows the last "/": the name of the entry alone, whatever it holds.
    QString FileName() const;

    friend NativePath operator+(const NativePath& path, const QString& text) { return NativePath(path.path + text); }
    friend NativePath operator+(const NativePath& path, QChar character) { return NativePath(path.path + character); }
    bool operator==(const NativePath&) const = default;

private:
    QString path;
};

/// What the functions of the platform layer take: a stored path, which `DiskPath` translates, or a native one.
class FilePath
{
public:
    FilePath() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): most paths are stored ones, and a native one says so by its type.
    FilePath(QString storedPath) : path(std::move(storedPath)) {}
    // NOLINTNEXTLINE(google-explicit-constructor)
    FilePath(const char* storedPath) : path(QString::fromUtf8(storedPath)) {}
    // NOLINTNEXTLINE(google-explicit-constructor)
    FilePath(const NativePath& nativePath) : path(nativePath.Text()), native(true) {}

    /// For messages: the path as the caller gave it.
    const QString& Shown() const { return path; }
    bool IsNative() const { return native; }

private:
    QString path;
    bool native = false;
};

/// The path on disk. A native path is that already. For a stored path a drive letter leads through the Wine prefix;
/// each component is taken exactly, else ignoring case; what does not exist stays as written.
NativePath DiskPath(const FilePath& path);

/// A native path whose letter case was lost on the way, as the command line's parser holds its paths in lower case:
/// each component is found as `DiskPath` finds those of a stored path, exactly, else ignoring case, while "\" stays an
/// ordinary character and nothing is read as a drive letter.
NativePath WithCaseOnDisk(const NativePath& path);

/// The entry `name` of `folder`, which ends with "/": the one spelled so, else one whose name differs in case only, as
/// the games' records and the package list match names, else `name` as it is. `name` is one name alone, "\" and all;
/// throws `FormatError` for one that holds "/" or is "", "." or "..".
NativePath EntryOf(const NativePath& folder, const QString& name);

/// `folder` joined with a relative `name` that came from outside (a package, a manifest, an index).
/// Throws `FormatError` unless `IsSafeOutsideName(name)`.
QString JoinOutsideName(const QString& folder, const QString& name);
/// The same in a native folder: the name's separators of either kind become folders below it.
NativePath JoinOutsideName(const NativePath& folder, const QString& name);

/// False for a name that is empty or absolute, names no file, or holds a drive letter or "..".
bool IsSafeOutsideName(const QString& name);

/// What follows the last separator of either kind, in a stored path.
QString FileNameOf(const QString& path);

/// Everything up to and including the last separator of either kind in a stored path; empty when there is none.
QString FolderOf(const QString& path);

/// Whether a command-line argument is a path although it begins like a switch or holds "=".
bool IsPathArgument(const QString& argument);

/// The Wine prefix that holds the registry and the drives, without a trailing separator.
QString WinePrefix();
} // namespace Platform
