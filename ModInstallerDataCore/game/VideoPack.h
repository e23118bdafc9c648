#pragma once

#include <QByteArrayList>
#include <QString>

struct Edition;

/// The program's own videos, for the games that bring none: a table of 32-bit offsets and lengths, then the videos.
namespace VideoPack
{
/// Relative to the program folder.
QString NameOf(const Edition& edition);

/// Throws `FormatError` when the entry, or what it points at, does not lie within the file.
QByteArray Read(const QString& path, int index);

QByteArray Serialize(const QByteArrayList& videos);
} // namespace VideoPack
