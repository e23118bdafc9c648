#pragma once

#include "ModInstallerDataCore/platform/Paths.h"

#include <QByteArray>
#include <QString>

class QIODevice;

/// Digests are 16 bytes.
namespace Md5
{
constexpr qsizetype Size = 16;

QByteArray Of(QByteArrayView bytes);

/// Of the next `length` bytes; throws when the stream has fewer.
QByteArray Of(QIODevice& stream, qint64 length);

QByteArray OfFile(const Platform::FilePath& path);

/// Lower-case hexadecimal.
QString Text(const QByteArray& digest);
} // namespace Md5
