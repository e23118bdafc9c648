#pragma once

#include <QByteArray>

/// How an archive stores an entry.
enum class Compression : quint32
{
    Stored = 0,
    Lzo1x = 1,
    Lz4 = 2
};

QByteArray Compress(Compression method, const QByteArray& bytes);

/// Throws `FormatError` unless `stored` decodes to exactly `originalSize` bytes.
QByteArray Decompress(Compression method, const QByteArray& stored, qint64 originalSize);
