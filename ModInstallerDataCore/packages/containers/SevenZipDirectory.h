#pragma once

#include "ModInstallerDataCore/formats/ArchiveLimits.h"

#include <QtGlobal>

class QIODevice;

/// The 7z archive's own directory, which libarchive decodes whole, and allocates for from what it states, before it
/// hands over the first entry. This reads the directory as libarchive will when the package is opened, and throws
/// `FormatError` where libarchive could not decode the archive or would take too much memory for it: for a method that
/// libarchive lacks, for a block that is encrypted, and for more entries (empty ones included), blocks, packed streams
/// or files in blocks than `ArchiveLimits::Entries`, more coders or coders' streams than below, and for a link in a
/// block that states more memory than below.
namespace SevenZipDirectory
{
/// What the directory may unpack to: a real one takes some bytes per file.
inline constexpr qint64 LargestDirectory = 16 << 20;
/// Of all blocks together: a filter and a compressor for each of as many blocks as entries.
inline constexpr qint64 MostCoders = 2 * ArchiveLimits::Entries;
/// Of all coders together: one stream in and one out for each.
inline constexpr qint64 MostCoderStreams = 2 * MostCoders;
/// The dictionary or model that the coders of a block which holds a link state, as libarchive unpacks the link's
/// target while it lists the archive: as much as 7-Zip's largest preset, PPMd's 192 MiB, states.
inline constexpr qint64 MostMemoryOfALinksBlock = 256 << 20;

void Check(QIODevice& archive);
} // namespace SevenZipDirectory
