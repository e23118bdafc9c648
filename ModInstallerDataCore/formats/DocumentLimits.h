#pragma once

#include "ModInstallerDataCore/formats/MIXDocument.h"

/// A document that comes from outside, in a container, is read whole and parsed. So the size that the container
/// states for it is checked before a byte is read, the container holds it to that size, and its markup is counted
/// before it is parsed. Together these keep a document's cost in memory to about a hundred MiB: far above any real
/// one, which has a few KiB.
namespace DocumentLimits
{
inline constexpr qint64 Bytes = 16 << 20;
/// Each element and attribute of the parsed form takes a few hundred bytes, so their number is bounded too. This counts
/// every "<" and "=", of which each element or attribute has at least one.
inline constexpr qint64 Markup = 250'000;

/// Throws `FormatError` when `statedSize` exceeds `Bytes`. `what` names the document in the message.
void CheckStatedSize(const QString& what, qint64 statedSize);

/// `MIXDocument::Load`, after a `FormatError` for more markup than `Markup`.
MIXDocument Parse(const QString& what, const QByteArray& bytes);

/// A document that comes as a file of its own, such as a preset: `Parse` after its size is checked before a byte is
/// read, and the file held to `Bytes` while it is read. The messages name the path.
MIXDocument Load(const Platform::FilePath& path);
} // namespace DocumentLimits
