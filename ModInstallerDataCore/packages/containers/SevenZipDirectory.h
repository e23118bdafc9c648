#pragma once

#include <QtGlobal>

class QIODevice;

/// The 7z archive's own directory names the coders of each of its blocks. libarchive looks at them only when it first
/// unpacks a block, so this reads them when the package is opened: it throws `FormatError` naming a method that
/// libarchive cannot decode, and for a block that is encrypted.
namespace SevenZipDirectory
{
/// What the directory may unpack to: a real one takes some bytes per file.
inline constexpr qint64 LargestDirectory = 16 << 20;

void RequireDecodableMethods(QIODevice& archive);
} // namespace SevenZipDirectory
