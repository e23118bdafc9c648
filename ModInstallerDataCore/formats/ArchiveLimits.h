#pragma once

#include <QtGlobal>

class QIODevice;

/// An archive from outside (a package, a savegame archive) is listed whole when it is opened, and each of its entries
/// costs the archive library and the program a few hundred bytes while it is open. So what it states about its entries
/// is checked before they are listed: a million empty entries would otherwise take more than half a GiB.
namespace ArchiveLimits
{
/// As many as a ZIP archive can state without its 64-bit records: some 40 MiB while such an archive is open. A real
/// package or savegame archive has some thousand.
inline constexpr qint64 Entries = 65'535;
/// libzip reads the central directory of a ZIP archive in one piece, and keeps each entry's names and extra fields.
/// With real names an entry takes a hundred bytes of it.
inline constexpr qint64 ZipDirectoryBytes = 16 << 20;

/// Reads the end records of the ZIP archive in `device` as libzip 1.7 reads them, every one that it takes, and throws
/// `FormatError` when one states more entries than `Entries` or a central directory larger than `ZipDirectoryBytes`,
/// or when its directory holds more entries than `Entries` as libzip would list them. What libzip would not take is
/// left to libzip to refuse.
void CheckZipDirectory(QIODevice& device);
} // namespace ArchiveLimits
