#pragma once

#include <QString>

// Stored paths keep the form that the games and the settings files use: either separator, perhaps a drive letter,
// often lower-cased. Every function of the platform layer takes a path in that form.
namespace Platform
{
/// The path on disk for a stored path. A drive letter leads through the Wine prefix; each component is taken exactly,
/// else ignoring case; what does not exist stays as written. Only needed to hand a path to a library or a program.
QString DiskPath(const QString& storedPath);

/// `folder` joined with a relative `name` that came from outside (a package, a manifest, an index).
/// Throws `FormatError` unless `IsSafeOutsideName(name)`.
QString JoinOutsideName(const QString& folder, const QString& name);

/// False for a name that is empty or absolute, names no file, or holds a drive letter or "..".
bool IsSafeOutsideName(const QString& name);

/// What follows the last separator of either kind.
QString FileNameOf(const QString& path);

/// Everything up to and including the last separator of either kind; empty when there is none.
QString FolderOf(const QString& path);

/// Whether a command-line argument is a path although it begins like a switch or holds "=".
bool IsPathArgument(const QString& argument);

/// The Wine prefix that holds the registry and the drives, without a trailing separator.
QString WinePrefix();
} // namespace Platform
