#pragma once

#include <QByteArray>

/// 7z's numbers: the high bits of the first byte that are set tell how many bytes follow.
QByteArray SevenZipNumber(quint64 value);

/// A 7z archive that holds no packed bytes but its directory, `header`, which begins with its kind. Packed, that
/// directory lies in the archive as 7-Zip writes it, packed with LZMA2 and described by a short one. The checksums are
/// right, so that libarchive reads what the directory states. `dictionary` is LZMA2's property of the dictionary that
/// the packed directory states: 18 is 2 MiB, 40 almost 4 GiB.
QByteArray HandMadeSevenZip(const QByteArray& header, bool packed = true, quint8 dictionary = 18);

/// The directory of `count` nameless entries without content, all marked as empty streams.
QByteArray EmptyEntriesDirectory(qint64 count);

/// The directory of `count` blocks that are each `block`, with `outStreams` sizes of 0, and no files.
QByteArray BlocksDirectory(qint64 count, const QByteArray& block, int outStreams);

/// A block of one coder, Copy.
inline const QByteArray CopyBlock("\x01\x01\x00", 3);
